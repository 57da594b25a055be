#pragma once

#include "widgets/controls/PushButtonGroupToggleBase.h"

// MUTE, narrow, of the loopback and output strips.
class PushButtonGroupS1M8 : public PushButtonGroupToggleBase {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M8(QWidget* parent = nullptr);

public slots:
    void on_PushButtonMUTE_clicked(bool checked);
};
