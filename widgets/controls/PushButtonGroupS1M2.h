#pragma once

#include "widgets/controls/PushButtonGroupToggleBase.h"

// SOLO over MUTE of the input and mixer strips.
class PushButtonGroupS1M2 : public PushButtonGroupToggleBase {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M2(QWidget* parent = nullptr);

public slots:
    void on_PushButtonSOLO_clicked(bool checked);
    void on_PushButtonMUTE_clicked(bool checked);
};
