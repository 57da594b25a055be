#pragma once

#include "editors/AutoGainS1M1_WidgetBase.h"

class QLabel;
class QPushButton;

// The detecting page of the automatic-gain dialog: the countdown indicator,
// what to do while it runs, and Cancel.
class AutoGainS1M1_WidgetS1M2 : public AutoGainS1M1_WidgetBase
{
    Q_OBJECT

public:
    explicit AutoGainS1M1_WidgetS1M2(QWidget* parent = nullptr);

    void updateLayout() override;

private:
    QLabel* mLabel = nullptr;
    QPushButton* mButtonCancel = nullptr;
};
