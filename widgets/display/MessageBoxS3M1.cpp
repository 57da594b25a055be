/*
 * Wraps a question content in a fixed modal window and ends it when the answer function returns a
 * result. Both ask and present build the box through prepare; they differ in how they wait and in
 * who deletes it.
 */
#include "widgets/display/MessageBoxS3M1.h"

#include "widgets/display/DialogPlacement.h"
#include "widgets/display/MessageBoxContent.h"

#include <QPointer>

QRect MessageBoxS3M1::referenceGeometry(const QWidget* opener)
{
    return DialogPlacement::referenceGeometry(opener);
}

MessageBoxS3M1::MessageBoxS3M1(QWidget* content, QWidget* parent)
    : FramelessWindow(parent)
{
    setContentWidget(content);
}

QRect MessageBoxS3M1::placement(QWidget* opener, QSizeF shares)
{
    const int height = referenceGeometry(opener).height();
    // Both sides are shares of the height, so the box keeps its proportions on wide windows:
    // shares 0.53 and 0.40 of height 1000 give 530 x 400.
    return DialogPlacement::centred(opener, QSize(int(shares.width() * height), int(shares.height() * height)));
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
    // The opener may be destroyed while exec runs and take the box with it; the QPointer then
    // becomes null and the delete does nothing.
    QPointer<MessageBoxS3M1> box = prepare(content, opener, font, shares, answer);
    const int result = box->exec();
    delete box;
    return result;
}

MessageBoxS3M1* MessageBoxS3M1::present(
    MessageBoxContent* content, QWidget* opener, const QFont& font, QSizeF shares, const Answer& answer)
{
    MessageBoxS3M1* box = prepare(content, opener, font, shares, answer);
    // Deletion is deferred because the box is still emitting finished at this point.
    connect(box, &QDialog::finished, box, &QObject::deleteLater);
    box->show();
    return box;
}
