#pragma once

#include "editors/AutoGainS1M1_WidgetBase.h"

class QLabel;
class QPushButton;

// The start page of the automatic-gain dialog: the idle indicator, the Start
// button and two labels.
class AutoGainS1M1_WidgetS1M1 : public AutoGainS1M1_WidgetBase
{
    Q_OBJECT

public:
    explicit AutoGainS1M1_WidgetS1M1(QWidget* parent = nullptr);

    void updateLayout() override;

private:
    QPushButton* mButtonStart = nullptr;
    QLabel* mLabelMain = nullptr;
    QLabel* mLabelHint = nullptr;
};
