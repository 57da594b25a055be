/*
 * Creates the page that offers a finished result, with two buttons side by side below the message.
 */
#include "editors/AutoGainS1M1_WidgetS1M3.h"

#include <QLabel>
#include <QPushButton>

AutoGainS1M1_WidgetS1M3::AutoGainS1M1_WidgetS1M3(QWidget* parent)
    : AutoGainS1M1_WidgetBase(parent)
{
    addIndicator(2);
    mLabel = addLabel();
    mButtonApply = addButton("Apply", "Apply", 20);
    // Reports "Abandon" rather than its name, which the dialog answers by ending without a result.
    mButtonBack = addButton("Back", "Abandon", 20);
}

void AutoGainS1M1_WidgetS1M3::updateLayout()
{
    place({
        { mLabel, kCentred, 0.5, 0.8, 0.2, 2, 0.85, Look::Plain },
        { mButtonBack, 0.13, 0.8, 0.35, 0.12, 1, 0.8, Look::Grey },
        { mButtonApply, 0.52, 0.8, 0.35, 0.12, 1, 0.8, Look::Green },
    });
}
