/*
 * Keeps MUTE in line with SOLO for a strip's main, left and right sides. Outside solo mode MUTE
 * follows the user's own choice, held in the saved mutes; in solo mode it is the opposite of SOLO.
 * The change handlers store a choice or press the other button, and refreshMute derives all three
 * sides again.
 */
#include "strips/Solo.h"

bool Solo::soloOf(Side side) const
{
    switch (side) {
    case Side::Left:
        return isSoloLeft();
    case Side::Right:
        return isSoloRight();
    default:
        return isSolo();
    }
}

bool Solo::muteOf(Side side) const
{
    switch (side) {
    case Side::Left:
        return isMuteLeft();
    case Side::Right:
        return isMuteRight();
    default:
        return isMute();
    }
}

// Returns a reference, because sideMuteChanged also writes through it.
bool& Solo::savedMuteOf(Side side)
{
    switch (side) {
    case Side::Left:
        return savedMuteLeft;
    case Side::Right:
        return savedMuteRight;
    default:
        return savedMute;
    }
}

void Solo::showSoloOf(Side side, bool state)
{
    switch (side) {
    case Side::Left:
        return showSoloLeft(state);
    case Side::Right:
        return showSoloRight(state);
    default:
        return showSolo(state);
    }
}

void Solo::showMuteOf(Side side, bool state)
{
    switch (side) {
    case Side::Left:
        return showMuteLeft(state);
    case Side::Right:
        return showMuteRight(state);
    default:
        return showMute(state);
    }
}

void Solo::pressSoloOf(Side side, bool state)
{
    switch (side) {
    case Side::Left:
        return pressSoloLeft(state);
    case Side::Right:
        return pressSoloRight(state);
    default:
        return pressSolo(state);
    }
}

void Solo::pressMuteOf(Side side, bool state)
{
    switch (side) {
    case Side::Left:
        return pressMuteLeft(state);
    case Side::Right:
        return pressMuteRight(state);
    default:
        return pressMute(state);
    }
}

// Pressing only on a difference ends the exchange between the two buttons once they agree.
void Solo::refreshSide(Side side)
{
    const bool wanted = isSoloMode() ? !soloOf(side) : savedMuteOf(side);
    if (muteOf(side) != wanted)
        pressMuteOf(side, wanted);
}

// False means that the new MUTE is not the user's choice and must not be stored.
bool Solo::sideMuteChanged(Side side)
{
    const bool mute = muteOf(side);
    if (isSoloMode()) {
        // A MUTE that differs from SOLO is the one solo mode imposes; the
        // workspace keeps the user's own.
        if (mute != soloOf(side))
            return false;
        // With SOLO on and MUTE off, a press on MUTE makes both true: true is saved and SOLO is
        // pressed off.
        savedMuteOf(side) = mute;
        pressSoloOf(side, !mute);
        return true;
    }
    savedMuteOf(side) = mute;
    return true;
}

bool Solo::sideSoloChanged(Side side)
{
    // The band counts first, and on entering or leaving solo mode re-derives
    // every strip, this one included, before the rule below runs.
    emit soloStateChanged(objectName(), soloOf(side));
    // Solo mode is read after the signal; if that already refreshed this side, nothing differs
    // here.
    refreshSide(side);
    return true;
}

void Solo::refreshMute()
{
    refreshSide(Side::Main);
    refreshSide(Side::Left);
    refreshSide(Side::Right);
}

bool Solo::muteChanged()
{
    return sideMuteChanged(Side::Main);
}

bool Solo::muteLeftChanged()
{
    return sideMuteChanged(Side::Left);
}

bool Solo::muteRightChanged()
{
    return sideMuteChanged(Side::Right);
}

bool Solo::soloChanged()
{
    return sideSoloChanged(Side::Main);
}

bool Solo::soloLeftChanged()
{
    return sideSoloChanged(Side::Left);
}

bool Solo::soloRightChanged()
{
    return sideSoloChanged(Side::Right);
}

void Solo::loadSoloState(bool linkedState, bool soloMain, bool soloLeft, bool soloRight, bool muteMain, bool muteLeft,
                         bool muteRight)
{
    linked = linkedState;
    savedMute = muteMain;
    savedMuteLeft = muteLeft;
    savedMuteRight = muteRight;
    const bool solos[] = { soloMain, soloLeft, soloRight };
    const Side sides[] = { Side::Main, Side::Left, Side::Right };
    for (int index = 0; index < 3; ++index)
        showSoloOf(sides[index], solos[index]);
    // In solo mode with just the left SOLO on, left shows MUTE off, main and right show it on, and
    // the saved mutes keep the loaded values.
    for (int index = 0; index < 3; ++index)
        showMuteOf(sides[index], isSoloMode() ? !solos[index] : savedMuteOf(sides[index]));
}

void Solo::setLinked(bool linkedState)
{
    linked = linkedState;
    if (linked) {
        // The main SOLO is pressed on before the sides are signalled off, so the strip's solo is
        // not withdrawn first.
        if (isSolo())
            pressSolo(true);
        // Only the signal goes out; the side button is not changed here, so a later unlink can
        // still find it on.
        if (isSoloLeft())
            emit soloStateChanged(objectName(), false);
        if (isSoloRight())
            emit soloStateChanged(objectName(), false);
        return;
    }
    // Unlinking mirrors this: sides that are on come first, then the main SOLO is signalled off.
    if (isSoloLeft())
        pressSoloLeft(true);
    if (isSoloRight())
        pressSoloRight(true);
    if (isSolo())
        emit soloStateChanged(objectName(), false);
}
