#pragma once

#include "widgets/controls/PushButtonGroupToggleBase.h"

// MUTE of the loopback, output and compact strips.
class PushButtonGroupS1M4 : public PushButtonGroupToggleBase {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M4(QWidget* parent = nullptr);

public slots:
    void on_PushButtonMUTE_clicked(bool checked);
};
