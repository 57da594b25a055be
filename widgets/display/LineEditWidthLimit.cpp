/*
 * Measures ever closer prefixes of a text in the given font and writes to the line edit only when
 * something has to be cut, so a fitting text leaves its content and cursor untouched.
 */
#include "widgets/display/LineEditWidthLimit.h"

#include "app/GlobalFont.h"

#include <QLineEdit>

#include <algorithm>

QString LineEditWidthLimit::longestFittingPrefix(const QFont& font, const QString& text, int width)
{
    const GlobalFont& fonts = GlobalFont::instance();
    if (fonts.isTextFitWidth(font, text, width))
        return text;
    // A prefix is never wider than a longer one, so the longest fitting
    // length is found by halving.
    qsizetype fits = 0;
    qsizetype tooWide = text.size();
    // Length tooWide is known not to fit, length fits is the best so far: with 5 of 8 characters
    // fitting, the middles 4, 6 and 5 end at 5.
    while (tooWide - fits > 1) {
        const qsizetype middle = fits + (tooWide - fits) / 2;
        if (fonts.isTextFitWidth(font, text.left(middle), width))
            fits = middle;
        else
            tooWide = middle;
    }
    if (fits > 0 && text.at(fits - 1).isHighSurrogate())
        --fits;
    return text.left(fits);
}

bool LineEditWidthLimit::fit(QLineEdit* edit, const QString& text, const QFont& font, int width)
{
    const QString prefix = longestFittingPrefix(font, text, width);
    if (prefix.size() == text.size())
        return true;
    // Read before setText, which moves the cursor to the end.
    const int cursor = edit->cursorPosition();
    edit->setText(prefix);
    edit->setCursorPosition(std::min(cursor, int(prefix.size())));
    return false;
}
