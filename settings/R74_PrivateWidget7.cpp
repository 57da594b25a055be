/*
 * Fills nine rows of the shared page form with the device's controls and turns user choices into
 * attributeChanged signals. The constructor makes the controls first, then the text table, then
 * the connections, since both later steps use the control pointers. User input is taken from
 * clicked and activated, which Qt does not emit for setChecked or setCurrentIndex, so values
 * coming in through the setters are not sent back. List items carry untranslated data next to
 * their visible text: the data is exchanged with the outside, while a language change rewrites the
 * text alone.
 */
#include "settings/R74_PrivateWidget7.h"

#include "widgets/controls/ComboBoxS1M3.h"
#include "widgets/display/MessageBoxS3M1.h"
#include "widgets/display/MessageBoxWidget4.h"
#include "widgets/display/StyleSheet.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// One icon per row from the top. The length also sets how many labels addIconRows makes, so it has
// to agree with kFormTexts and with the row count 9 given to SettingsPage.
const QStringList kIcons { "blueTooth", "luminance", "otg", "usb", "mode", "autoPoweroff", "reset", "MainButtonSingle",
    "MainButtonDouble" };
// What the rows read until the first language notification.
const QStringList kFormTexts { "Bluetooth", "Brightness", "Reverse charging via OTG port",
    "USB-C interface charging settings", "Mode select", "Auto power-off", "Reset to factory default",
    "Main button single-click customization", "Main button double-click customization" };

// In the order of the pages; "Easy mode" shares the device's mode with "Live streaming mode".
const QStringList kModes { "Mobile mode", "Live streaming mode", "Easy mode", "Pro audio mode" };
// Has to equal the length of both function lists below: an item without a text in either of them
// would go on showing its bare number.
constexpr int kFunctionCount = 14;

// The position is the value exchanged for the main button, 0 for "Battery Level" up to 13 for "No
// function". Moving an entry changes what a choice means, and the Chinese list must keep the same
// order.
const QStringList kFunctionsEnglish { "Battery Level", "Mute IN1&2", "Mute HP Out", "Mute OTG Out", "Toggle User 1/2",
    "Chat/Vocal scene", "Brightness", "OTG power setting", "USB power setting", "Mobile/Live/Pro mode", "IN1 48V On/Off",
    "IN2 48V On/Off", "IN1&2 48V On/Off", "No function" };
const QStringList kFunctionsChinese { "查看电量", "输入1和2 静音", "耳机输出静音", "OTG输出静音", "用户配置1/2 切换",
    "聊天/唱歌 切换", "亮度调节", "OTG放电开关", "USB充放电设置", "模式切换", "输入1 48V开关", "输入2 48V开关",
    "输入1和2 48V开关", "无功能" };

// Pairs text and data by index, so data needs at least as many entries as texts.
void addItems(ComboBoxS1M3* box, const QStringList& texts, const QStringList& data)
{
    for (int i = 0; i < texts.size(); ++i)
        box->addItem(texts.at(i), data.at(i));
}

// Searches the whole tree below the page, because the labels are children of the row widgets. The
// result is null for a number without a label; the callers here ask for 1 to 9, which addIconRows
// has made.
QLabel* labelOf(QWidget* page, int number)
{
    return page->findChild<QLabel*>(QString("label%1").arg(number));
}

} // namespace

R74_PrivateWidget7::R74_PrivateWidget7(QWidget* parent, const QString& name)
    : SettingsPage("R74_PrivateWidget7", 9, { 9, 125, 10 }, parent, name)
{
    buildRows();
    buildTexts();
    connectControls();
}

void R74_PrivateWidget7::buildRows()
{
    const QList<QLabel*> labels = addIconRows(kIcons);
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(kFormTexts.at(i));
    mBluetooth = addSwitch(1, "button1");
    mBrightness = addComboBox(2, "comboBox2");
    // The second list is the item data: report sends it and setBrightness looks it up, so it must
    // stay as it is when the wording of the first list changes.
    addItems(mBrightness, { "Dim", "Normal", "Bright" }, { "Dim", "Normal", "Bright" });
    mOtg = addComboBox(3, "comboBox3");
    addItems(mOtg, { "Discharge", "Off" }, { "Discharge", "Off" });
    mUsbC = addComboBox(4, "comboBox4");
    addItems(mUsbC, { "Charge", "Discharge", "Disabled" }, { "Charge", "Discharge", "Disabled" });
    mMode = addComboBox(5, "comboBox5");
    addItems(mMode, kModes, kModes);
    mAutoPoweroff = addSwitch(6, "button6");
    mReset = addButton(7, "button7", "Reset");
    mSingle = addComboBox(8, "comboBox8");
    mDouble = addComboBox(9, "comboBox9");
    // The numbers merely hold the places. addItemTexts addresses items by index, so all 14 must
    // exist before the first language notification renames them.
    for (int i = 0; i < kFunctionCount; ++i) {
        mSingle->addItem(QString::number(i));
        mDouble->addItem(QString::number(i));
    }
}

// Fills the table and leaves the visible texts alone. Until a language is applied row 3 reads
// "Reverse charging via OTG port", afterwards "OTG port power setting".
void R74_PrivateWidget7::buildTexts()
{
    addText(labelOf(this, 1), "Bluetooth", "蓝牙");
    addText(labelOf(this, 2), "Brightness", "亮度调节");
    addItemTexts(mBrightness, { "Dim", "Normal", "Bright" }, { "低", "中", "高" });
    addText(labelOf(this, 3), "OTG port power setting", "OTG接口电源设置");
    addItemTexts(mOtg, { "Discharge", "Off" }, { "放电", "关闭" });
    addText(labelOf(this, 4), "USB-C port power setting", "USB-C接口电源设置");
    // The third item keeps its data "Disabled" but reads "Off".
    addItemTexts(mUsbC, { "Charge", "Discharge", "Off" }, { "充电", "放电", "关闭" });
    addText(labelOf(this, 5), "Mode select", "模式选择");
    addItemTexts(mMode, kModes, { "移动端模式", "PC直播模式", "简易模式", "专业录音模式" });
    addText(labelOf(this, 6), "Auto Power On/Off", "自动开关机");
    addText(labelOf(this, 7), "Reset to factory default", "恢复设备出厂设置");
    addText(mReset, "Reset", "恢复出厂");
    addText(labelOf(this, 8), "Main button single-click customization", "主按键单击自定义功能");
    addText(labelOf(this, 9), "Main button double-click customization", "主按键双击自定义功能");
    addItemTexts(mSingle, kFunctionsEnglish, kFunctionsChinese);
    addItemTexts(mDouble, kFunctionsEnglish, kFunctionsChinese);
}

// Passing this as the context object ends the lambda connections together with the page.
void R74_PrivateWidget7::connectControls()
{
    connect(mBluetooth, &QPushButton::clicked, this,
        [this](bool checked) { report("Bluetooth", checked ? "1" : "0"); });
    connect(mBrightness, &QComboBox::activated, this,
        [this](int index) { report("Brightness", mBrightness->itemData(index).toString()); });
    // This list sends a flag in place of its item data: index 0, "Discharge", leaves as "1" and
    // "Off" as "0". setOtgDirection maps the flag back, so the item order is part of both.
    connect(mOtg, &QComboBox::activated, this, [this](int index) { report("OtgDirection", index == 0 ? "1" : "0"); });
    connect(mUsbC, &QComboBox::activated, this,
        [this](int index) { report("UsbCCharging", mUsbC->itemData(index).toString()); });
    connect(mMode, &QComboBox::activated, this, &R74_PrivateWidget7::chooseMode);
    // Inverted like setAutoPoweroff: a checked switch leaves as "0", and a value of false checks
    // it again.
    connect(mAutoPoweroff, &QPushButton::clicked, this,
        [this](bool checked) { report("AutoPoweroff", checked ? "0" : "1"); });
    connect(mReset, &QPushButton::clicked, this, &R74_PrivateWidget7::confirmReset);
    connect(mSingle, &QComboBox::activated, this,
        [this](int index) { report("MainButtonSingle", QString::number(index)); });
    connect(mDouble, &QComboBox::activated, this,
        [this](int index) { report("MainButtonDouble", QString::number(index)); });
}

// The object name is read at the moment of sending, so after setName the signal carries the new
// name.
void R74_PrivateWidget7::report(const QString& attribute, const QString& value)
{
    emit attributeChanged(objectName(), attribute, value);
}

// activated also fires when the user picks the item already shown. With "Mobile mode" current,
// picking it again sends nothing, while "Pro audio mode" is sent once.
void R74_PrivateWidget7::chooseMode(int index)
{
    const QString mode = mMode->itemData(index).toString();
    if (mode == mCurrentMode)
        return;
    // Stored before the report, so a repeated pick is dropped without waiting for the device to
    // answer.
    mCurrentMode = mode;
    report("DisplayMode", mode);
}

void R74_PrivateWidget7::confirmReset()
{
    auto* content = new MessageBoxWidget4;
    content->setFont(pageFont());
    content->setLanguage(mLanguage);
    // A device loss while the box is open takes the main window, and this
    // page with it, away inside the box's modal loop.
    const QPointer<R74_PrivateWidget7> alive(this);
    // Result 3 is sent as "1" and result 4 as "2"; any other answer leaves the device as it is.
    const int result = MessageBoxS3M1::ask(
        content, this, pageFont(), MessageBoxWidget4::shares(), &MessageBoxWidget4::answer);
    if (!alive)
        return;
    if (result == 3)
        report("RestoreDefault", "1");
    else if (result == 4)
        report("RestoreDefault", "2");
}

// Ignores an index outside the list. With 14 items 13 is selected, while 14 is dropped and so is
// -1, which would otherwise clear the selection.
void R74_PrivateWidget7::selectIndex(ComboBoxS1M3* box, int index)
{
    if (index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}

void R74_PrivateWidget7::setBluetooth(bool on)
{
    mBluetooth->setChecked(on);
}

void R74_PrivateWidget7::setBrightness(const QString& brightness)
{
    selectData(mBrightness, brightness);
}

void R74_PrivateWidget7::setOtgDirection(bool discharge)
{
    mOtg->setCurrentIndex(discharge ? 0 : 1);
}

void R74_PrivateWidget7::setUsbCCharging(const QString& charging)
{
    selectData(mUsbC, charging);
}

void R74_PrivateWidget7::setDisplayMode(const QString& mode)
{
    // Set even if selectData finds no such item. The list then still shows its old entry, and
    // picking that entry counts as a change and is reported.
    mCurrentMode = mode;
    selectData(mMode, mode);
}

void R74_PrivateWidget7::setAutoPoweroff(bool on)
{
    mAutoPoweroff->setChecked(!on);
}

void R74_PrivateWidget7::setMainButtonSingle(int function)
{
    selectIndex(mSingle, function);
}

void R74_PrivateWidget7::setMainButtonDouble(int function)
{
    selectIndex(mDouble, function);
}

// The language is kept for the reset box, which is made anew each time it opens and has to be
// told.
void R74_PrivateWidget7::languageChanged(const QString& language)
{
    mLanguage = language;
    applyTexts(language);
}

// Falls back to the page's own height while it has no parent. The font is refitted when this page
// is resized; a change of the parent's height alone does not trigger it.
int R74_PrivateWidget7::fontReferenceHeight() const
{
    return parentWidget() ? parentWidget()->height() : height();
}

void R74_PrivateWidget7::layoutRows()
{
    const RowMetrics metrics = rowMetrics();
    placeIconRow(1, mBluetooth, switchRect());
    placeIconRow(2, mBrightness, listRect(0.16));
    placeIconRow(3, mOtg, listRect(0.2));
    placeIconRow(4, mUsbC, listRect(0.2));
    placeIconRow(5, mMode, listRect(0.35));
    placeIconRow(6, mAutoPoweroff, switchRect());
    // The label ends a gap before the reset button, which is wider than a switch.
    placeIconRow(7, mReset, fullHeightRect(int(metrics.height * 2.45)));
    placeIconRow(8, mSingle, listRect(0.35));
    placeIconRow(9, mDouble, listRect(0.35));
    // The radius is a pixel value taken from the row width, so the style has to be set again at
    // each layout: a row 500 wide gives 5px.
    StyleSheet::set(mReset, QString("QPushButton{background:rgba(94, 94, 94, 1);border-radius:%1px;}"
                                    "QPushButton:hover{background:#43CF7C}")
                                .arg(metrics.width / 100.0));
}
