/*
 * Offers three radio buttons in an exclusive group and reports the checked id or 0, depending on
 * the button clicked. The ids given in the constructor travel unchanged through buttonClicked, so
 * they are also the numbers a receiver sees. Each resize places the rows first, because the font
 * and indicator sizes are taken from the resulting geometry.
 */
#include "widgets/display/MessageBoxS2M1_WidgetS2M1.h"

#include "app/GlobalFont.h"
#include "widgets/display/StyleSheet.h"

#include <QButtonGroup>
#include <QColor>
#include <QPushButton>
#include <QRadioButton>

namespace {

const char* const kIndicatorStyle
    = "QRadioButton::indicator {   width: %1px;   height: %1px;}QRadioButton::indicator::unchecked {   border-radius: "
      "%2px;   background-color: #fff;}QRadioButton::indicator::checked {   border-radius: %2px;   background-color: "
      "#666;}";

} // namespace

MessageBoxS2M1_WidgetS2M1::MessageBoxS2M1_WidgetS2M1(QWidget* parent)
    : MessageBoxLightContent("QPushButton {    color: %1;    background-color: %2;}QPushButton:hover {    border: 2px "
                             "solid gray;    border-radius: 3px;}",
        parent)
    , mRadioButton1(new QRadioButton(this))
    , mRadioButton2(new QRadioButton(this))
    , mRadioButton3(new QRadioButton(this))
    , mButtonGroup(new QButtonGroup(this))
{
    int id = 1;
    for (QRadioButton* radio : { mRadioButton1, mRadioButton2, mRadioButton3 }) {
        radio->setStyleSheet(QString("QRadioButton { color: %1; }").arg(QColor(0, 0, 0).name()));
        // Explicit ids are needed because the group would otherwise assign negative ones, and
        // starting at 1 leaves 0 free for the other button.
        mButtonGroup->addButton(radio, id++);
    }
    // With one option checked from the start, the exclusive group never returns -1 for "none
    // checked".
    mRadioButton3->setChecked(true);
    connect(mPushButton1, &QPushButton::clicked, this, &MessageBoxS2M1_WidgetS2M1::in_mPushButtonAll_clicked);
    connect(mPushButton2, &QPushButton::clicked, this, &MessageBoxS2M1_WidgetS2M1::in_mPushButtonAll_clicked);
}

void MessageBoxS2M1_WidgetS2M1::in_mPushButtonAll_clicked()
{
    emit buttonClicked(sender() == mPushButton1 ? mButtonGroup->checkedId() : 0);
}

void MessageBoxS2M1_WidgetS2M1::resizeEvent(QResizeEvent*)
{
    const Rows r = rows();
    const int margin = int(width() / 100.0 * 5);
    int row = 0;
    for (QRadioButton* radio : { mRadioButton1, mRadioButton2, mRadioButton3 })
        radio->setGeometry(margin, r.y(row++), width() - 2 * margin, r.height);
    placeButtons(r, margin, int(width() / 100.0 * 30));
    // A row height of 32 gives an indicator of 19 and a corner radius of 9, close to a circle.
    const int indicator = int(r.height * 0.6);
    // The text gets what remains beside the indicator and 10 pixels of spacing. Only the first
    // option's text is measured, and all three options and both buttons share the resulting size.
    const QRect reference(0, 0, mRadioButton1->width() - indicator - 10, r.height);
    setFonts(GlobalFont::instance().getSuitablePointSizeInRect(mFont, mRadioButton1->text(), reference),
        { mRadioButton1, mRadioButton2, mRadioButton3 });
    const QString style = QString(kIndicatorStyle).arg(indicator).arg(indicator / 2);
    for (QRadioButton* radio : { mRadioButton1, mRadioButton2, mRadioButton3 })
        StyleSheet::set(radio, style);
}
