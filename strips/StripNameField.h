#pragma once

#include <QString>

class QLineEdit;

// The name field of a strip: its text stays within the strip's minimum width
// less an offset at a small point size, and an emptied field gets the default
// name back when editing ends.
class StripNameField
{
public:
    static constexpr int DefaultPointSize = 5;
    static constexpr int DefaultWidthOffset = 6;

    // The text-changed handler: cuts a text that does not fit to its longest
    // fitting prefix, in one step.
    static void fit(QLineEdit* field, const QString& text, int stripMinimumWidth,
                    int widthOffset = DefaultWidthOffset, int pointSize = DefaultPointSize);
    // The editing-finished handler: puts the default back into an empty
    // field, clears the focus and returns the text to store as "ChannelName".
    static QString finish(QLineEdit* field, const QString& defaultName);
};
