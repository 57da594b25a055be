#include "widgets/display/LineEditWidthLimit.h"

#include "app/GlobalFont.h"

#include <QLineEdit>

#include <algorithm>

bool LineEditWidthLimit::enforce(QLineEdit* edit, const QString& text, const QFont& font, int width)
{
    if (GlobalFont::instance().isTextFitWidth(font, text, width))
        return true;
    const int cursor = edit->cursorPosition();
    edit->setText(text.chopped(1));
    edit->setCursorPosition(std::min(cursor, int(text.size()) - 1));
    return false;
}
