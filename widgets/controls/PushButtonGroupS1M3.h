#pragma once

#include "widgets/controls/PushButtonGroupToggleBase.h"

// Polarity (ANTI), SOLO and MUTE of the input and mixer strips.
class PushButtonGroupS1M3 : public PushButtonGroupToggleBase {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M3(QWidget* parent = nullptr);

public slots:
    void on_PushButtonANTI_clicked(bool checked);
    void on_PushButtonSOLO_clicked(bool checked);
    void on_PushButtonMUTE_clicked(bool checked);
};
