#include "editors/EqualizerBase.h"

EqualizerBase::EqualizerBase(QWidget* parent)
    : FramelessWindow(parent)
{
}

EqualizerBase::~EqualizerBase() = default;
