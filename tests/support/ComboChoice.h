#pragma once

class QComboBox;

// Chooses an entry of a combo box as a user does with the keyboard: opens the
// list, moves to the entry and presses Return, so the box emits activated as
// for any user choice (also for the entry already shown).
void chooseItem(QComboBox* box, int index);
