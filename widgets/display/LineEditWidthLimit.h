#pragma once

#include <QFont>

class QLineEdit;

// Keeps a typed name within a pixel width: a text wider than the limit in the
// given font loses its last character (wherever the edit was made), again and
// again through the line edit's own change signal, until it fits; the cursor
// stays where it was.
class LineEditWidthLimit
{
public:
    // True when the text fits; otherwise shortens the line edit's text.
    static bool enforce(QLineEdit* edit, const QString& text, const QFont& font, int width);
};
