/*
 * Shows the application's preferences as two lists and four switches, and carries out each change
 * the user makes. The constructor builds the rows first and connects them after, since the
 * connections need the controls to exist. From then on the setters bring stored values into the
 * controls, and user actions reach chooseLanguage, chooseScale or the shared handler made by
 * connectSwitch. Scale factors travel as text, so the items and the lookup in setScaleFactor must
 * format a number in the same way.
 */
#include "settings/WidgetSytem1.h"

#include "app/AppSettingsSubject.h"
#include "app/AutoStartManager.h"
#include "app/StoredScaleFactor.h"
#include "app/WorkspaceSubject.h"
#include "widgets/controls/ComboBoxS1M3.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace {

// The workspace subject takes the setting the other way round: saving on is 0 and off is 1.
void applyAutoSave(bool on)
{
    WorkspaceSubject::instance().modifyWorkspacePreprocessing(on ? 0 : 1);
}

void applyAutoStart(bool on)
{
    AutoStartManager::instance().setAutoStart(on);
}

} // namespace

WidgetSytem1::WidgetSytem1(QWidget* parent, const QString& name)
    : SettingsPage("WidgetSytem1", 6, { 22, 198, 24 }, parent, name)
{
    buildRows();
    connectControls();
}

QString WidgetSytem1::scaleFactorOf(int percent)
{
    // 125 gives (125 + 25) / 100 = 1.5 and the text "1.5". The cast to float and the 'g', 6 format
    // match setScaleFactor, whose text must equal an item's data to select it.
    return QString::number(float((percent + 25) / 100.0), 'g', 6);
}

void WidgetSytem1::buildRows()
{
    const QList<QLabel*> labels
        = addIconRows({ "language", "interfaceRatio", "followSystem", "work", "autoStart", "autoUpdate" });
    mLanguage = addComboBox(1, "comboBox1");
    mLanguage->addItem("English", QString("English"));
    mLanguage->addItem("简体中文", QString("Chinese"));
    mScale = addComboBox(2, "comboBox2");
    // Each offered factor reads as a percentage 25 below it (1.5 is "125%").
    for (double step : StoredScaleFactor::offeredSteps()) {
        // Rounding matters because a product can fall just below the whole number: 1.15 * 100 is
        // 114.99999999999999 as a double, which a plain cast would cut to 114.
        const int percent = qRound(step * 100) - 25;
        mScale->addItem(QString("%1%").arg(percent), scaleFactorOf(percent));
    }
    mFollowSystem = addSwitch(3, "button3");
    mAutoSave = addSwitch(4, "button4");
    mAutoStart = addSwitch(5, "button5");
    mAutoCheck = addSwitch(6, "button6");

    addText(labels.at(0), "Language", "语言选择");
    addText(labels.at(1), "UI Scale", "界面比例");
    addText(labels.at(2), "Follow system UI scaling", "界面比例跟随系统");
    addText(labels.at(3), "Auto save workspace", "自动保存工作区");
    addText(labels.at(4), "Launch at startup", "开机自启动");
    addText(labels.at(5), "Auto check for updates", "自动检查更新");
}

void WidgetSytem1::connectControls()
{
    connect(mLanguage, &QComboBox::activated, this, &WidgetSytem1::chooseLanguage);
    connect(mScale, &QComboBox::activated, this, &WidgetSytem1::chooseScale);
    connectSwitch(mFollowSystem, "FollowSystemScale", "FollowSystem");
    connectSwitch(mAutoSave, "AutoSaveWorkspace", "AutoSaveWorkspace", applyAutoSave);
    connectSwitch(mAutoStart, "AutoStartOnBoot", "AutoStart", applyAutoStart);
    connectSwitch(mAutoCheck, "AutoCheckForUpdates", "AutoCheckUpdate");
}

void WidgetSytem1::connectSwitch(
    QPushButton* button, const QString& key, const QString& attribute, void (*effect)(bool on))
{
    // The handler keeps its own copies of key and attribute, as it runs long after this call
    // returns. It listens to clicked, so a setter's setChecked does not write the key again. A
    // switch with no effect passes null and is only stored and reported.
    connect(button, &QPushButton::clicked, this, [this, key, attribute, effect](bool on) {
        QSettings().setValue(key, on);
        if (effect)
            effect(on);
        emit attributeChanged(objectName(), attribute, on ? "1" : "0");
    });
}

void WidgetSytem1::chooseLanguage(int index)
{
    const QString language = mLanguage->itemData(index).toString();
    // This page first, then the key, then every observer through the subject.
    settingsChanged(objectName(), "Language", language);
    QSettings().setValue("Language", language);
    AppSettingsSubject::instance().setLanguage(language);
}

void WidgetSytem1::chooseScale(int index)
{
    const QString factor = mScale->itemData(index).toString();
    // No key is written here, unlike in chooseLanguage: the factor goes to the subject as the
    // item's text.
    AppSettingsSubject::instance().setScaleFactor(factor);
    emit attributeChanged(objectName(), "InterfaceScale", factor);
}

void WidgetSytem1::setLanguage(const QString& language)
{
    selectData(mLanguage, language);
}

void WidgetSytem1::setScaleFactor(float factor)
{
    selectData(mScale, QString::number(factor, 'g', 6));
}

void WidgetSytem1::setFollowSystemScale(bool on)
{
    mFollowSystem->setChecked(on);
}

void WidgetSytem1::setAutoSaveWorkspace(bool on)
{
    mAutoSave->setChecked(on);
}

void WidgetSytem1::setAutoStartOnBoot(bool on)
{
    mAutoStart->setChecked(on);
    // setChecked emits no clicked, so the handler from connectSwitch does not run and the effect
    // has to be applied here.
    applyAutoStart(on);
}

void WidgetSytem1::setAutoCheckForUpdates(bool on)
{
    mAutoCheck->setChecked(on);
}

// Each control is placed in the row number it was given in buildRows; keep the two in step when a
// row is added or moved.
void WidgetSytem1::layoutRows()
{
    placeIconRow(1, mLanguage, listRect(0.2));
    placeIconRow(2, mScale, listRect(0.15));
    placeIconRow(3, mFollowSystem, switchRect());
    placeIconRow(4, mAutoSave, switchRect());
    placeIconRow(5, mAutoStart, switchRect());
    placeIconRow(6, mAutoCheck, switchRect());
}
