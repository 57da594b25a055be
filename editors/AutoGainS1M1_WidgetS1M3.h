#pragma once

#include "editors/AutoGainS1M1_WidgetBase.h"

class QLabel;
class QPushButton;

// The completed page of the automatic-gain dialog: the tick, a label, and
// Apply beside Back (which abandons the result).
class AutoGainS1M1_WidgetS1M3 : public AutoGainS1M1_WidgetBase
{
    Q_OBJECT

public:
    explicit AutoGainS1M1_WidgetS1M3(QWidget* parent = nullptr);

    void updateLayout() override;

private:
    QLabel* mLabel = nullptr;
    QPushButton* mButtonApply = nullptr;
    QPushButton* mButtonBack = nullptr;
};
