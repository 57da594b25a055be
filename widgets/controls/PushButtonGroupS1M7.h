#pragma once

#include "widgets/controls/PushButtonGroupToggleBase.h"

// Polarity (ANTI), SOLO and MUTE, narrow, of the mixer strip.
class PushButtonGroupS1M7 : public PushButtonGroupToggleBase {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M7(QWidget* parent = nullptr);

public slots:
    void on_PushButtonANTI_clicked(bool checked);
    void on_PushButtonSOLO_clicked(bool checked);
    void on_PushButtonMUTE_clicked(bool checked);
};
