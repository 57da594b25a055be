#pragma once

// A user's hand on the effect strips: the buttons of a cluster by their
// token, and a dial turned to a value as the dial reports it.

#include "widgets/controls/DialS1M3.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace EffectStripInput {

inline QPushButton* clusterButton(QWidget* strip, const char* cluster, const QString& token)
{
    auto* group = strip->findChild<QWidget*>(cluster);
    return group ? group->findChild<QPushButton*>("mPushButton" + token) : nullptr;
}

inline DialS1M3* dial(QWidget* strip, const char* name)
{
    return strip->findChild<DialS1M3*>(name);
}

inline void turn(DialS1M3* knob, float value)
{
    knob->setValue(value);
    emit knob->valueChanged(knob->value());
}

} // namespace EffectStripInput
