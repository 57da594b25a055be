#include "strips/StripFont.h"

#include "app/GlobalFont.h"
#include "app/ReadableFontSize.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace {

// The width a field gives its text: a line edit keeps its text margins and
// 2 pixels a side, a label its margin.
std::pair<QString, int> textAndRoom(const QWidget* field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(field)) {
        const QMargins margins = edit->textMargins();
        return { edit->text(), edit->contentsRect().width() - margins.left() - margins.right() - 4 };
    }
    if (const auto* label = qobject_cast<const QLabel*>(field))
        return { label->text(), label->contentsRect().width() - 2 * label->margin() };
    return { QString(), 0 };
}

} // namespace

int StripFont::step(int pointSize)
{
    if (pointSize <= 7)
        return 0;
    if (pointSize <= 11)
        return 1;
    if (pointSize <= 16)
        return 2;
    if (pointSize <= 21)
        return 3;
    return 0;
}

int StripFont::nameFieldPointSize(const QFont& font, int fieldHeight, int extra)
{
    const int fitted = GlobalFont::instance().getSuitablePointSize(font, fieldHeight) - 3;
    return std::max(1, fitted - step(fitted) - extra);
}

// The fit by line height falls under a readable size on the smallest strips,
// where the text's ink still fits the button at that size.
QFont StripFont::linkFont(const QFont& font, int lineHeight)
{
    QFont link(font);
    link.setPointSize(std::max(ReadableFontSize::kSmallest, GlobalFont::instance().getSuitablePointSize(font, lineHeight)));
    return link;
}

QFont StripFont::shownIn(const QFont& font, const QWidget* field)
{
    const auto [text, room] = textAndRoom(field);
    QFont shown(font);
    if (shown.pointSize() > 0 && room > 0 && !text.isEmpty() && QFontMetrics(shown).horizontalAdvance(text) > room)
        shown.setPointSize(
            std::clamp(GlobalFont::instance().getSuitablePointSizeByWidth(shown, text, room), 1, shown.pointSize()));
    return shown;
}
