#pragma once

#include "widgets/display/FramelessWindow.h"

#include <QSizeF>

#include <functional>
#include <optional>

class MessageBoxContent;

// The modal message box: a frameless window around one question content.
// The content reports each press; the opener's answer function turns a
// report into the result that ends the box, or leaves it open.
class MessageBoxS3M1 : public FramelessWindow
{
    Q_OBJECT

public:
    // The result for a report (attribute, value), or none to keep the box open.
    using Answer = std::function<std::optional<int>(const QString& attribute, const QString& value)>;

    explicit MessageBoxS3M1(QWidget* content = nullptr, QWidget* parent = nullptr);

    // Puts the question modally: the box (a child of the opener, in the
    // opener's font, closed by its title-bar button with 1, neither movable
    // nor resizable) is sized by the given shares of the reference height and
    // centred on the reference window; it is released when it ends. Returns
    // the result (0 for Escape).
    static int ask(MessageBoxContent* content, QWidget* opener, const QFont& font, QSizeF shares,
        const Answer& answer);
    // The same box without a loop of its own: shown modally at once, its
    // result comes through finished(int), after which it deletes itself. A
    // caller whose own stack must not hold a loop (the opener may be deleted
    // meanwhile, and the box with it) uses this.
    static MessageBoxS3M1* present(MessageBoxContent* content, QWidget* opener, const QFont& font, QSizeF shares,
        const Answer& answer);

    // Where a box of the given shares of the reference height goes: centred on
    // the current main window, else on the opener's visible window, else on
    // the opener's screen, and always kept on that screen.
    static QRect placement(QWidget* opener, QSizeF shares);

    // The window such a box centres on and takes its size from: the current
    // main window, else the opener's visible window, else the opener's screen
    // (its available area).
    static QRect referenceGeometry(const QWidget* opener);

private:
    static MessageBoxS3M1* prepare(MessageBoxContent* content, QWidget* opener, const QFont& font, QSizeF shares,
        const Answer& answer);
};
