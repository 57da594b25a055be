/*
 * Creates the failure page, whose single button asks the dialog to measure again.
 */
#include "editors/AutoGainS1M1_WidgetS1M4.h"

#include <QLabel>
#include <QPushButton>

AutoGainS1M1_WidgetS1M4::AutoGainS1M1_WidgetS1M4(QWidget* parent)
    : AutoGainS1M1_WidgetBase(parent)
{
    addIndicator(3);
    mLabel = addLabel();
    // Its text is the second in the page's list, after the label's.
    mButtonRetry = addButton("Retry", "Retry", 20);
}

void AutoGainS1M1_WidgetS1M4::updateLayout()
{
    placeMessageOverButton(mLabel, mButtonRetry);
}
