#pragma once

#include "editors/AutoGainS1M1_WidgetBase.h"

class QLabel;
class QPushButton;

// The failed page of the automatic-gain dialog: the error indicator, a label
// and Retry, laid out as the detecting page.
class AutoGainS1M1_WidgetS1M4 : public AutoGainS1M1_WidgetBase
{
    Q_OBJECT

public:
    explicit AutoGainS1M1_WidgetS1M4(QWidget* parent = nullptr);

    void updateLayout() override;

private:
    QLabel* mLabel = nullptr;
    QPushButton* mButtonRetry = nullptr;
};
