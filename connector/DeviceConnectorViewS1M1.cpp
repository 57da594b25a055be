/*
 * Shows the connection pages and turns the user's clicks into attributeChanged. The constructor
 * builds the widgets first, because wiring the slots, styling and setting the English texts all
 * look those widgets up. Label texts go through setLabelText, which fits the label again once
 * fitFonts has run, so a longer text still shows whole. Both setFont and resizeEvent lead to
 * fitFonts, which derives a main and a detail font from the view's height; fitLabel then narrows
 * each label to the view's width.
 */
#include "connector/DeviceConnectorViewS1M1.h"

#include "app/GlobalFont.h"
#include "app/ReadableFontSize.h"
#include "connector/DeviceConnectorViewS1M1Form.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

struct Text {
    const char* objectName;
    const char* english;
    const char* chinese;
};

// The rows for the two version lines and the two progress lines are placeholders. Each change to a
// known language writes them again, so versions and progress texts must be set after the language,
// not before it.
const Text kTexts[] = {
    { "Page0Label1", "No device connected", "无设备连接" },
    { "Page1Label1", "Connecting to device...", "设备连接中......" },
    { "Page2Label1", "Please install the driver", "请安装驱动" },
    { "Page3Label1", "Connection failed", "连接失败" },
    { "Page4Label1", "Multiple devices detected. Please disconnect extra devices.", "检测到多个设备，请断开不必要的设备" },
    { "Page5Label1", "Checking for updates......", "检查更新中......" },
    { "Page6Label1", "Available version : V0.1.0", "最新版本 : V0.1.0" },
    { "Page6Label2", "Current version : V0.0.0", "当前版本 : V0.0.0" },
    { "Page7Label1", "Network error", "网络错误" },
    { "Page8Label1", "ProgressText", "进度文本" },
    { "Page8Label2", "ProgressMessages", "进度信息" },
    { "Page9Label1", "Download failed.", "下载失败" },
    { "PageALabel1", "Download failed.", "下载失败" },
    { "PageBLabel", "DFU failed. Please restart the device and try again.", "固件升级失败，请重启设备重试升级" },
    { "PageCLabel", "DFU successful. Please restart the device.", "固件升级成功，请重启设备" },
    { "Page6PushButton1", "Cancel", "取消" },
    { "Page7PushButton1", "Cancel", "取消" },
    { "Page9PushButton1", "Cancel", "取消" },
    { "PageAPushButton1", "Cancel", "取消" },
    { "Page6PushButton2", "Update", "更新" },
    { "Page7PushButton2", "Retry", "重试" },
    { "Page9PushButton2", "Retry", "重试" },
    { "PageAPushButton2", "Retry", "重试" },
    { "PageBPushButton", "Ok", "确定" },
    { "PageCPushButton", "Ok", "确定" },
    { "Page6CheckBox", "Don't check for updates", "不再检查更新" },
    { "Page7CheckBox", "Don't check for updates", "不再检查更新" },
    { "Page9CheckBox", "Don't check for updates", "不再检查更新" },
};

// The two detail lines are grey and set smaller than the rest.
bool isDetailLine(const QString& objectName)
{
    return objectName == "Page6Label2" || objectName == "Page8Label2";
}

// Goes by the end of the name: Page6PushButton1 matches, while PageBPushButton carries no digit
// and so gets the green sheet.
bool isCancelButton(const QString& objectName)
{
    return objectName.endsWith("PushButton1");
}

const char* const kWhiteLabel = "QLabel {   color: rgb(255, 255, 255);}";
const char* const kGreyLabel = "QLabel {   color: rgb(102, 102, 102);}";
const char* const kCancelButton = "QPushButton {   background-color: rgb(48, 48, 48);   color: rgb(255, 255, 255);"
                                  "   border: none;   border-radius: 8px;}";
const char* const kGoButton = "QPushButton {   background-color: rgb(1, 150, 65);   color: rgb(255, 255, 255);"
                              "   border: none;   border-radius: 8px;}";
// %1 is the text colour, %2 the gap between box and text, and %3 the side of the indicator, used
// for both width and height so that it stays square.
const char* const kCheckBox = "QCheckBox {    color: %1;    spacing: %2px;}QCheckBox::indicator {    width: %3px;"
                              "    height: %3px;}QCheckBox::indicator:unchecked {"
                              "    image: url(:/Icon/CheckBox_Uncheck.png);}QCheckBox::indicator:checked {"
                              "    image: url(:/Icon/CheckBox_Checked.png);}";
const char* const kProgressBar = "QProgressBar {   background-color: rgb(51, 51, 51);   border: none;"
                                 "   border-radius: 2px;}QProgressBar::chunk {   background-color: rgb(3, 149, 65);"
                                 "   border-radius: 2px;}";

QString checkBoxSheet(const QString& colour, const QString& spacing, const QString& indicator)
{
    return QString::fromLatin1(kCheckBox).arg(colour, spacing, indicator);
}

// A line keeps a twentieth of the view's width free on either side.
constexpr int kSideMarginFraction = 20;

} // namespace

DeviceConnectorViewS1M1::DeviceConnectorViewS1M1(QWidget* parent)
    : DeviceConnectorViewBase(parent)
    , ui(new DeviceConnectorViewS1M1Form)
{
    ui->setupUi(this);
    // Joins each slot named on_, object name, signal to the child of that name, so the widgets
    // must exist by now. Renaming a widget or a slot alone still compiles, but the click is no
    // longer reported.
    QMetaObject::connectSlotsByName(this);
    applyStyleSheets();
    // No font has been fitted yet, so this sets the texts without measuring them; the first fit
    // covers every label.
    setLanguage("English");
}

DeviceConnectorViewS1M1::~DeviceConnectorViewS1M1()
{
    // Frees only the form's pointers and lists. The widgets are children of this view, and QWidget
    // deletes them.
    delete ui;
}

void DeviceConnectorViewS1M1::applyStyleSheets()
{
    for (QLabel* label : qAsConst(ui->labels))
        label->setStyleSheet(isDetailLine(label->objectName()) ? kGreyLabel : kWhiteLabel);
    for (QPushButton* button : qAsConst(ui->pushButtons))
        button->setStyleSheet(isCancelButton(button->objectName()) ? kCancelButton : kGoButton);
    // These fixed sizes and the grey text last until fitFonts replaces the sheet with one scaled
    // to the view's height.
    for (QCheckBox* box : qAsConst(ui->checkBoxes))
        box->setStyleSheet(checkBoxSheet("rgb(102, 102, 102)", "6", "20"));
    ui->Page8ProgressBar->setStyleSheet(kProgressBar);
}

// Tries labels, then buttons, then check boxes; a name found in none of them is ignored. Only
// labels are fitted again, as buttons and check boxes keep a font that does not depend on their
// text.
void DeviceConnectorViewS1M1::setText(const QString& objectName, const QString& text)
{
    if (QLabel* label = ui->label(objectName))
        setLabelText(label, text);
    else if (QPushButton* button = ui->pushButton(objectName))
        button->setText(text);
    else if (QCheckBox* box = ui->checkBox(objectName))
        box->setText(text);
}

void DeviceConnectorViewS1M1::setLabelText(QLabel* label, const QString& text)
{
    label->setText(text);
    // Before the first fit mFont and mDetailFont have no size derived from the view, so measuring
    // would be pointless; fitFonts fits this label later.
    if (mFontsFitted)
        fitLabel(label);
}

void DeviceConnectorViewS1M1::setLanguage(const QString& language)
{
    // Stored even when it is neither of the two known languages. The texts on show then stay as
    // they are, and setVersion changes nothing until a known language is set.
    mLanguage = language;
    if (language != "English" && language != "Chinese")
        return;
    for (const Text& text : kTexts)
        setText(text.objectName, QString::fromUtf8(language == "English" ? text.english : text.chinese));
}

// Compares the part after the last dot as text: 1.2.0 gives an empty suffix, 1.2.3 gives " Beta".
// A string without a dot is compared whole.
QString DeviceConnectorViewS1M1::versionSuffix(const QString& version)
{
    return version.section('.', -1) == "0" ? QString() : QStringLiteral(" Beta");
}

void DeviceConnectorViewS1M1::setVersion(const QString& current, const QString& latest)
{
    QString available;
    QString installed;
    if (mLanguage == "English") {
        available = "Available version : V";
        installed = "Current version : V";
    } else if (mLanguage == "Chinese") {
        available = QString::fromUtf8("最新版本 : V");
        installed = QString::fromUtf8("当前版本 : V");
    } else {
        return;
    }
    // In English, latest 1.2.0 and current 1.1.3 give "Available version : V1.2.0" and "Current
    // version : V1.1.3 Beta". The label names must exist in the form's page table, since
    // setLabelText does not check for null.
    setLabelText(ui->label("Page6Label1"), available + latest + versionSuffix(latest));
    setLabelText(ui->label("Page6Label2"), installed + current + versionSuffix(current));
}

void DeviceConnectorViewS1M1::setProgressText(const QString& text)
{
    setLabelText(ui->label("Page8Label1"), text);
}

void DeviceConnectorViewS1M1::setProgressValue(int value)
{
    // The form sets the bar's range to 0 to 100, and QProgressBar ignores a value outside its
    // range.
    ui->Page8ProgressBar->setValue(value);
}

void DeviceConnectorViewS1M1::setProgressMessages(const QString& text)
{
    setLabelText(ui->label("Page8Label2"), text);
}

int DeviceConnectorViewS1M1::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

void DeviceConnectorViewS1M1::setPage(int index)
{
    // The index is the page's position in the form's table, which has to keep the order of the
    // Page enum. An index with no page leaves the current one showing.
    ui->stackedWidget->setCurrentIndex(index);
}

void DeviceConnectorViewS1M1::setFont(const QFont& font)
{
    // The caller's point size does not last: fitFonts replaces it with one derived from the
    // height, so the family and style are what count.
    mFont = font;
    // A view never shown yet is fitted by the resize its first show brings,
    // at the size it is shown at: fitting now would measure every text at a
    // size nobody sees.
    if (testAttribute(Qt::WA_PendingResizeEvent))
        return;
    fitFonts();
    update();
}

void DeviceConnectorViewS1M1::resizeEvent(QResizeEvent* event)
{
    DeviceConnectorViewBase::resizeEvent(event);
    fitFonts();
}

// Texts take a twelfth of the view's height; the detail lines and check
// boxes four points less, yet still readable.
void DeviceConnectorViewS1M1::fitFonts()
{
    // At a height of 200 the integer division below asks for a text height of 16.
    const int h = height();
    mFont.setPointSize(GlobalFont::instance().getSuitablePointSize(mFont, h / 12));
    mFontsFitted = true;
    // Copied after the main size is known, so that the detail font shares the family and starts
    // from that size. fitLabel reads both fonts, so both must be ready before the label loop.
    mDetailFont = mFont;
    mDetailFont.setPointSize(std::max(1, ReadableFontSize::smaller(mFont.pointSize(), 4)));
    for (QLabel* label : qAsConst(ui->labels))
        fitLabel(label);
    for (QPushButton* button : qAsConst(ui->pushButtons))
        button->setFont(mFont);
    // Scales the gap and the indicator with the view: a height of 200 gives a gap of 4 pixels and
    // an indicator of 10.
    const QString sheet = checkBoxSheet("rgb(255, 255, 255)", QString::number(h * 0.02), QString::number(h * 0.05));
    for (QCheckBox* box : qAsConst(ui->checkBoxes)) {
        box->setFont(mDetailFont);
        box->setStyleSheet(sheet);
    }
}

// A line wider than the view at the fitted size is set smaller, so that it
// shows whole ("Multiple devices detected..." in English).
void DeviceConnectorViewS1M1::fitLabel(QLabel* label)
{
    // Starts from the shared font rather than the label's present one, so a label that was shrunk
    // for a long text grows back when a shorter one follows.
    QFont font = isDetailLine(label->objectName()) ? mDetailFont : mFont;
    // A width of 300 gives a margin of 15 on each side and leaves 270 for the text.
    const int room = width() - 2 * (width() / kSideMarginFraction);
    const int fitting = GlobalFont::instance().getSuitablePointSizeByWidth(font, label->text(), room);
    // The width can only make the text smaller: with a shared size of 14, a fitting size of 20
    // leaves 14 and one of 9 gives 9. The floor of 1 is there because QFont rejects point sizes of
    // zero or less.
    font.setPointSize(std::max(1, std::min(font.pointSize(), fitting)));
    label->setFont(font);
}

void DeviceConnectorViewS1M1::reportUpdate(const QString& page, const QString& value)
{
    emit attributeChanged(page, "Update", value);
}

void DeviceConnectorViewS1M1::reportAutoCheck(const QString& page, int state)
{
    // The box reads "Don't check for updates", so a tick turns the automatic check off.
    reportUpdate(page, state == Qt::Checked ? "AutoCheckOFF" : "AutoCheckON");
}

void DeviceConnectorViewS1M1::on_Page6PushButton1_clicked()
{
    reportUpdate("Page6", "Cancel");
}

void DeviceConnectorViewS1M1::on_Page6PushButton2_clicked()
{
    reportUpdate("Page6", "UpdateSoftware");
}

void DeviceConnectorViewS1M1::on_Page6CheckBox_stateChanged(int state)
{
    reportAutoCheck("Page6", state);
}

void DeviceConnectorViewS1M1::on_Page7PushButton1_clicked()
{
    reportUpdate("Page7", "Cancel");
}

void DeviceConnectorViewS1M1::on_Page7PushButton2_clicked()
{
    reportUpdate("Page7", "RetryFetch");
}

void DeviceConnectorViewS1M1::on_Page7CheckBox_stateChanged(int state)
{
    reportAutoCheck("Page7", state);
}

void DeviceConnectorViewS1M1::on_Page9PushButton1_clicked()
{
    reportUpdate("Page9", "Cancel");
}

void DeviceConnectorViewS1M1::on_Page9PushButton2_clicked()
{
    // Page9 and PageA show the same failure text; the value tells the listener which download to
    // repeat, software here and firmware from PageA.
    reportUpdate("Page9", "RetryDownloadSoftware");
}

void DeviceConnectorViewS1M1::on_Page9CheckBox_stateChanged(int state)
{
    reportAutoCheck("Page9", state);
}

void DeviceConnectorViewS1M1::on_PageAPushButton1_clicked()
{
    reportUpdate("PageA", "Cancel");
}

void DeviceConnectorViewS1M1::on_PageAPushButton2_clicked()
{
    reportUpdate("PageA", "RetryDownloadFirmware");
}

void DeviceConnectorViewS1M1::on_PageBPushButton_clicked()
{
    // The Ok button sends the same value as the Cancel buttons, so a listener tells them apart by
    // the page name.
    reportUpdate("PageB", "Cancel");
}

void DeviceConnectorViewS1M1::on_PageCPushButton_clicked()
{
    reportUpdate("PageC", "Cancel");
}
