/*
 * Keeps one of three microphone items selected: the click slots call setState, which shows the
 * item's picture, stores its name and reports a change.
 */
#include "widgets/controls/PushButtonGroupS1M9.h"

PushButtonGroupS1M9::PushButtonGroupS1M9(QWidget* parent)
    : PushButtonGroupBase(parent, 13, { FontReference::Kind::ButtonText, "MicHP", {} })
{
    setState("Mic1", "1", false);
    finishConstruction();
}

PushButtonGroupS1M9* PushButtonGroupS1M9::setState(QString item, QString state, bool emitSignal)
{
    const int index = buttonIndex(item);
    if (index < 0)
        return this;
    // The mask has exactly one bit set, so index 2 asks for picture 4 and two items can't show as
    // selected together.
    showPicture(1 << index);
    const QString previous = mCurrentItem;
    mCurrentItem = item;
    if (item != previous && emitSignal)
        emit stateChanged(item, state);
    return this;
}

QString PushButtonGroupS1M9::getState(QString) const
{
    return mCurrentItem;
}

void PushButtonGroupS1M9::on_PushButtonMic1_clicked(bool)
{
    setState("Mic1", "1", true);
}

void PushButtonGroupS1M9::on_PushButtonMic35_clicked(bool)
{
    setState("Mic35", "1", true);
}

void PushButtonGroupS1M9::on_PushButtonMicHP_clicked(bool)
{
    setState("MicHP", "1", true);
}
