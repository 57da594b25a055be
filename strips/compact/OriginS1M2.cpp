/*
 * Routes a press in the strip's button group to the shared handling of 48V or MUTE.
 */
#include "strips/compact/OriginS1M2.h"

OriginS1M2::OriginS1M2(QWidget* parent, const QString& name)
    : EasyMicSetters(parent, name, "OriginS1M2", { 3, 2, 2.0, 10, 16 })
{
    connect(buttons(), &PushButtonS1M9::buttonStateChanged, this,
            &OriginS1M2::in_widgetPushButtonGroup1_buttonStateChanged);
}

void OriginS1M2::in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M9::ButtonID button, bool state)
{
    // A change of another button has no handler of its own here and just runs apply().
    if (button == PushButtonS1M9::button48V)
        phantomChangedByUser(state);
    else if (button == PushButtonS1M9::buttonMUTE)
        muteChangedByUser(state);
    else
        apply();
}
