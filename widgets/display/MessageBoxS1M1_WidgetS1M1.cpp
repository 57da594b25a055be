/*
 * Stacks three labels over two buttons and turns a click on either button into a signal naming the
 * answer. Geometry and fonts are worked out anew on each resize, from the row sizes of the base
 * class.
 */
#include "widgets/display/MessageBoxS1M1_WidgetS1M1.h"

#include "app/GlobalFont.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>

MessageBoxS1M1_WidgetS1M1::MessageBoxS1M1_WidgetS1M1(QWidget* parent)
    : MessageBoxLightContent("QPushButton {   color: %1;   background-color: %2;}QPushButton:hover {   border: 2px solid "
                             "gray;   border-radius: 3px;}",
        parent)
    , mLabel1(new QLabel(this))
    , mLabel2(new QLabel(this))
    , mLabel3(new QLabel(this))
{
    const QString style = QString("QLabel {   color: %1;   background-color: transparent;}").arg(QColor(0, 0, 0).name());
    for (QLabel* label : { mLabel1, mLabel2, mLabel3 }) {
        label->setStyleSheet(style);
        label->setAlignment(Qt::AlignCenter);
    }
    connect(mPushButton1, &QPushButton::clicked, this, &MessageBoxS1M1_WidgetS1M1::in_mPushButtonAll_clicked);
    connect(mPushButton2, &QPushButton::clicked, this, &MessageBoxS1M1_WidgetS1M1::in_mPushButtonAll_clicked);
}

void MessageBoxS1M1_WidgetS1M1::in_mPushButtonAll_clicked()
{
    // sender() is set only while a signal is being delivered, so calling this slot directly would
    // report "No".
    emit buttonClicked(sender() == mPushButton1 ? "Yes" : "No");
}

void MessageBoxS1M1_WidgetS1M1::resizeEvent(QResizeEvent*)
{
    const Rows r = rows();
    int row = 0;
    for (QLabel* label : { mLabel1, mLabel2, mLabel3 })
        label->setGeometry(0, r.y(row++), width(), r.height);
    // At width 200 the margins are 20 and the gap is 40, leaving 60 for each button.
    placeButtons(r, int(width() / 100.0 * 10), int(width() / 100.0 * 20));
    // The size follows the row height alone; the label texts are not measured.
    setFonts(GlobalFont::instance().getSuitablePointSize(mFont, r.height), { mLabel1, mLabel2, mLabel3 });
}
