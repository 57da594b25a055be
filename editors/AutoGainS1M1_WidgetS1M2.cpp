/*
 * Creates the countdown page, whose message comes before its button in both creation and text
 * order.
 */
#include "editors/AutoGainS1M1_WidgetS1M2.h"

#include <QLabel>
#include <QPushButton>

AutoGainS1M1_WidgetS1M2::AutoGainS1M1_WidgetS1M2(QWidget* parent)
    : AutoGainS1M1_WidgetBase(parent)
{
    addIndicator(1);
    mLabel = addLabel();
    // The minimum of 20 pixels keeps the button's height on small pages.
    mButtonCancel = addButton("Cancel", "Cancel", 20);
}

void AutoGainS1M1_WidgetS1M2::updateLayout()
{
    placeMessageOverButton(mLabel, mButtonCancel);
}
