/*
 * Creates the start page's widgets and places them as shares of the page size, with both labels
 * above the button.
 */
#include "editors/AutoGainS1M1_WidgetS1M1.h"

#include <QLabel>
#include <QPushButton>

AutoGainS1M1_WidgetS1M1::AutoGainS1M1_WidgetS1M1(QWidget* parent)
    : AutoGainS1M1_WidgetBase(parent)
{
    addIndicator(0);
    // Created before the labels because the page's text list begins with the button's word.
    mButtonStart = addButton("Start", "Start", 0);
    mLabelMain = addLabel();
    mLabelHint = addLabel();
}

void AutoGainS1M1_WidgetS1M1::updateLayout()
{
    place({
        { mLabelMain, kCentred, 0.44, 0.8, 0.2, 2, 0.85, Look::Plain },
        { mLabelHint, kCentred, 0.66, 0.8, 0.08, 1, 0.9, Look::Plain },
        { mButtonStart, kCentred, 0.8, 0.35, 0.12, 1, 0.8, Look::Green },
    });
}
