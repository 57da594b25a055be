#pragma once

#include <QFont>
#include <QString>

class QLineEdit;

// Keeps a typed name within a pixel width: a text wider than the limit in the
// given font is cut to its longest prefix that fits (wherever the edit was
// made), set once; the cursor stays where it was, or at the new end.
class LineEditWidthLimit
{
public:
    // The longest prefix of text whose width in font is within width; never
    // splits a surrogate pair.
    static QString longestFittingPrefix(const QFont& font, const QString& text, int width);
    // True when the text fits; otherwise sets the cut text on the line edit.
    static bool fit(QLineEdit* edit, const QString& text, const QFont& font, int width);
};
