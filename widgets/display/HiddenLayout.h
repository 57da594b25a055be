#pragma once

class QWidget;

// Gives a hidden top-level window and all its children their real geometry
// by showing and hiding it at once, without the window ever appearing on the
// screen: a dialog laid out this way at start does not flash up.
void layOutWhileHidden(QWidget* window);
