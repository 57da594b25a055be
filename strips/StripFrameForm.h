#pragma once

#include <QSize>

class QFrame;
class QWidget;

// The form of the framed strips: window title "Form", the size and minimum
// size, expanding both ways, and a grid "gridLayout" without spacing or
// margins holding one QFrame "frame" (styled panel, raised), with the given
// style sheet if any (strips with rounded corners take theirs from
// StripCorners), which holds the strip's controls.
class StripFrameForm
{
public:
    static QFrame* build(QWidget* strip, QSize size, QSize minimumSize, const char* frameStyle = nullptr);
};
