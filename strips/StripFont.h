#pragma once

class QFont;
class QWidget;

// The point size of a strip's name field: the largest size whose height fits
// the field, less 3, lowered by the step below, less `extra` (1 on the input
// strips, 0 on titles that take the step alone).
class StripFont
{
public:
    // 0 at 7 points or less, 1 at 8 to 11, 2 at 12 to 16, 3 at 17 to 21, 0 from 22.
    static int step(int pointSize);
    // Never below 1 point.
    static int nameFieldPointSize(const QFont& font, int fieldHeight, int extra = 1);
    // The font of a Link button's text: font at the largest size whose height
    // fits the button's line height, held at ReadableFontSize::kSmallest.
    static QFont linkFont(const QFont& font, int lineHeight);
    // The font a name field or title (line edit or label) shows its text in:
    // font, or the largest smaller size at which its text fits its width.
    static QFont shownIn(const QFont& font, const QWidget* field);
};
