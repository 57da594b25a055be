#pragma once

#include "widgets/controls/PushButtonGroupToggleBase.h"

// 48V over AUTO of an input strip. No strip builds it.
class PushButtonGroupS1M5 : public PushButtonGroupToggleBase {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M5(QWidget* parent = nullptr);

public slots:
    void on_PushButton48V_clicked(bool checked);
    void on_PushButtonAUTO_clicked(bool checked);
};
