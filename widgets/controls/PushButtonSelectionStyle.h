#pragma once

#include <QString>

// The looks of an entry of an exclusive microphone or source selection: a
// flat, left-aligned text, white when selected, with a rounded indicator to
// its left, green when selected and black otherwise.
class PushButtonSelectionStyle {
public:
    static QString entry(bool selected);
    static QString indicator(bool selected);
};
