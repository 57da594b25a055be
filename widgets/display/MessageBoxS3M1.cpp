#include "widgets/display/MessageBoxS3M1.h"

#include "app/AppSettingsSubject.h"
#include "widgets/display/MessageBoxContent.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

QScreen* screenOf(const QWidget* opener, const QRect& reference)
{
    if (QScreen* screen = QGuiApplication::screenAt(reference.center()))
        return screen;
    if (opener && opener->screen())
        return opener->screen();
    return QGuiApplication::primaryScreen();
}

QRect keptOn(QRect box, const QRect& area)
{
    if (area.isEmpty())
        return box;
    box.setSize(box.size().boundedTo(area.size()));
    box.moveLeft(std::clamp(box.left(), area.left(), area.right() - box.width() + 1));
    box.moveTop(std::clamp(box.top(), area.top(), area.bottom() - box.height() + 1));
    return box;
}

} // namespace

QRect MessageBoxS3M1::referenceGeometry(const QWidget* opener)
{
    if (const QWidget* mainWindow = AppSettingsSubject::instance().mMainWindow)
        return mainWindow->geometry();
    if (opener && opener->window()->isVisible())
        return opener->window()->geometry();
    const QScreen* screen = opener && opener->screen() ? opener->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

MessageBoxS3M1::MessageBoxS3M1(QWidget* content, QWidget* parent)
    : FramelessWindow(parent)
{
    setContentWidget(content);
}

QRect MessageBoxS3M1::placement(QWidget* opener, QSizeF shares)
{
    const QRect reference = referenceGeometry(opener);
    const int height = reference.height();
    const QSize size(int(shares.width() * height), int(shares.height() * height));
    const QPoint centre = reference.center();
    const QRect box(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    const QScreen* screen = screenOf(opener, reference);
    return keptOn(box, screen ? screen->availableGeometry() : QRect());
}

MessageBoxS3M1* MessageBoxS3M1::prepare(
    MessageBoxContent* content, QWidget* opener, const QFont& font, QSizeF shares, const Answer& answer)
{
    auto* box = new MessageBoxS3M1(content, opener);
    box->setModal(true);
    box->setFont(font);
    box->setCloseResult(1);
    box->setGeometry(placement(opener, shares));
    box->setMovable(false);
    box->setResizable(false);
    connect(content, &MessageBoxContent::attributeChanged, box,
        [box, answer](const QString&, const QString& attribute, const QString& value) {
            if (const std::optional<int> result = answer(attribute, value))
                box->done(*result);
        });
    return box;
}

int MessageBoxS3M1::ask(
    MessageBoxContent* content, QWidget* opener, const QFont& font, QSizeF shares, const Answer& answer)
{
    QPointer<MessageBoxS3M1> box = prepare(content, opener, font, shares, answer);
    const int result = box->exec();
    delete box;
    return result;
}

MessageBoxS3M1* MessageBoxS3M1::present(
    MessageBoxContent* content, QWidget* opener, const QFont& font, QSizeF shares, const Answer& answer)
{
    MessageBoxS3M1* box = prepare(content, opener, font, shares, answer);
    connect(box, &QDialog::finished, box, &QObject::deleteLater);
    box->show();
    return box;
}
