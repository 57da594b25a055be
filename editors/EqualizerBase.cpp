/*
 * Hands the parent and title bar mode on to FramelessWindow.
 */
#include "editors/EqualizerBase.h"

EqualizerBase::EqualizerBase(QWidget* parent, int titleBarMode)
    : FramelessWindow(parent, titleBarMode)
{
}

EqualizerBase::~EqualizerBase() = default;
