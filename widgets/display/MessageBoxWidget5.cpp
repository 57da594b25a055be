/*
 * Announces a firmware update, showing two version lines, two buttons and a check box that turns
 * the update check off. The constructor fills in sample versions through setLanguage(), and
 * setVersion() then puts in the real ones in the language stored last. The buttons and the check
 * box all report attributes to answer(), where the check box writes a setting and the buttons give
 * a result.
 */
#include "widgets/display/MessageBoxWidget5.h"

#include "app/ReadableFontSize.h"
#include "widgets/display/StretchGrid.h"
#include "widgets/display/StyleSheet.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace {

const char* const kCurrentVersionStyle = "QLabel {   color: rgb(102, 102, 102);}";
const char* const kCancelStyle
    = "QPushButton {   background-color: rgb(48, 48, 48);   color: rgb(255, 255, 255);   border: none;   border-radius: 8px;}";
const char* const kUpdateStyle
    = "QPushButton {   background-color: rgb(1, 150, 65);   color: rgb(255, 255, 255);   border: none;   border-radius: 8px;}";
// Holds until the first resize, where checkBoxStyle() supplies a style with sizes taken from the
// form's height.
const char* const kCheckStyle
    = "QCheckBox {    color: rgb(102, 102, 102);    spacing: 6px;}QCheckBox::indicator {    width: 20px;    height: "
      "20px;}QCheckBox::indicator:unchecked {    image: url(:/Icon/CheckBox_Uncheck.png);}QCheckBox::indicator:checked "
      "{    image: url(:/Icon/CheckBox_Checked.png);}";

} // namespace

MessageBoxWidget5::MessageBoxWidget5(QWidget* parent)
    : MessageBoxContent(parent)
    , mLabel1(makeLabel("Label1", kWhiteLabelStyle))
    , mLabel2(makeLabel("Label2", kCurrentVersionStyle))
    , mPushButton1(makeReportButton("PushButton1", kCancelStyle, "Cancel"))
    , mPushButton2(makeReportButton("PushButton2", kUpdateStyle, "Update"))
    , mCheckBox(makeCheckBox("CheckBox", kCheckStyle))
{
    setMinimumSize(30, 20);
    finishForm("MessageBoxWidget5",
        StretchGrid::column({ 13, { mLabel1, 5 }, 1, { mLabel2, 5 }, 5,
            { StretchGrid::row({ 13, { mPushButton1, 8 }, 1, { mPushButton2, 8 }, 13 }), 7 }, 12,
            { StretchGrid::row({ 2, { mCheckBox, 5 }, 10 }), 5 }, 10 }));
    connect(mCheckBox, &QCheckBox::stateChanged, this, &MessageBoxWidget5::on_CheckBox_stateChanged);
    setLanguage("English");
}

void MessageBoxWidget5::setLanguage(const QString& language)
{
    // Kept for setVersion(), which has no language argument. Call setVersion() after this method,
    // because the texts below set both version lines back to V0.1.0 and V0.0.0.
    mLanguage = language;
    applyTexts(language,
        {
            { mLabel1, "Available version : V0.1.0", "最新版本 : V0.1.0" },
            { mLabel2, "Current version : V0.0.0", "当前版本 : V0.0.0" },
            { mPushButton1, "Cancel", "取消" },
            { mPushButton2, "Update", "更新" },
            { mCheckBox, "Don't check for updates", "不再检查更新" },
        });
}

void MessageBoxWidget5::setVersion(const QString& current, const QString& available)
{
    // Lists the two version labels alone, so the buttons and the check box keep their texts. With
    // current "1.2.0" the second label reads "Current version : V1.2.0" in English.
    applyTexts(mLanguage,
        {
            { mLabel1, "Available version : V" + available, "最新版本 : V" + available },
            { mLabel2, "Current version : V" + current, "当前版本 : V" + current },
        });
}

void MessageBoxWidget5::resizeEvent(QResizeEvent*)
{
    const int size = twelfthHeightPointSize();
    setFonts({ mLabel1, mPushButton1, mPushButton2 }, size);
    setFonts({ mLabel2, mCheckBox }, ReadableFontSize::smaller(size, 4));
    // Font and style are set before the minimum width is taken, since the size hint depends on
    // both. At a height of 400 the two values are 8 and 20.
    StyleSheet::set(mCheckBox, checkBoxStyle(height() * 0.02, height() * 0.05));
    // Its share of the row is too narrow for the English text: the box takes
    // the room its text needs from the space after it.
    mCheckBox->setMinimumWidth(mCheckBox->sizeHint().width());
}

void MessageBoxWidget5::on_CheckBox_stateChanged(int state)
{
    // The box says "Don't check", so a tick means off: the sense is turned round here, and
    // answer() can store the attribute as it is.
    report(state == Qt::Checked ? "AutoCheckOFF" : "AutoCheckON", "1");
}

std::optional<int> MessageBoxWidget5::answer(const QString& attribute, const QString&)
{
    if (attribute == "AutoCheckON" || attribute == "AutoCheckOFF") {
        // Stores true for "AutoCheckON" and false for "AutoCheckOFF". The value is written before
        // any button is pressed, so it stays even if the box is then cancelled; the empty result
        // means that no answer has been given yet.
        QSettings().setValue("AutoCheckForUpdates", attribute == "AutoCheckON");
        return std::nullopt;
    }
    return resultOf(attribute, { { "Cancel", 2 }, { "Update", 3 } });
}
