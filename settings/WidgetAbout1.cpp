/*
 * Shows the model, the hardware, firmware and software versions and a website link, and offers an
 * update or a new fetch for the two updatable lines. refreshLine compares the installed version
 * with the manifest and stores a state: 0 for nothing to do, 1 for a newer version, 2 for a failed
 * fetch. Placement, button caption and click all read that state, so refreshVersions sets it
 * before it calls layoutRows and setLanguage. This happens at each show event and after a retry.
 */
#include "settings/WidgetAbout1.h"

#include "update/UpdateManifest.h"
#include "update/UpdateServer.h"
#include "update/UpdaterFirmwareM1.h"
#include "update/UpdaterSoftware.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#ifndef QUORVIX_WEBSITE
// QStringLiteral below needs a string literal, so a build that defines these two macros must give
// them quoted texts.
#define QUORVIX_WEBSITE ""
#endif
#ifndef QUORVIX_WEBSITE_NAME
#define QUORVIX_WEBSITE_NAME ""
#endif

namespace {

// The firmware version is written as two-digit hexadecimal parts.
constexpr int kFirmwareBase = 16;
// The same part reads differently in the two bases: "10" is ten for the software and sixteen for
// the firmware.
constexpr int kSoftwareBase = 10;

// Returns its argument so that it can wrap addLabel within one expression.
QLabel* valueLabel(QLabel* label)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

WidgetAbout1::WidgetAbout1(QWidget* parent, const QString& name)
    : SettingsPage("WidgetAbout1", 5, { 22, 198, 24 }, parent, name)
{
    QList<QLabel*> names;
    // layoutRows finds these labels again by their object names.
    for (int number = 1; number <= 5; ++number)
        names << addLabel(number, QString("label%1").arg(number));
    mModel = valueLabel(addLabel(1, "labelModel", "R74"));
    mHardware = valueLabel(addLabel(2, "labelHard", "V1.00"));
    // The line holds a pointer to its state, so copies of it and const references still read and
    // write the one member. The last value marks the software line. Tip and button stay without
    // text until the first refresh.
    mFirmware = { valueLabel(addLabel(3, "labelFirmwareTip")), addButton(3, "button3"), &mFirmwareState, false };
    mSoftware = { valueLabel(addLabel(4, "labelSoftwareTip")), addButton(4, "button4"), &mSoftwareState, true };
    mLink = addButton(5, "button5", websiteName());
    mLink->setStyleSheet("text-decoration: underline;\nbackground:transparent;\ntext-align: right;");
    mLink->setCursor(Qt::PointingHandCursor);
    // A transparent background alone leaves the platform style's bevel (a
    // dark box) behind the name; a flat button draws none.
    mLink->setFlat(true);

    // The captions of the two line buttons are missing from this table because they depend on the
    // state as well as the language; setLanguage writes them.
    addText(names.at(0), "Model", "设备型号");
    addText(names.at(1), "Hardware version", "设备硬件版本");
    addText(names.at(2), "Firmware version", "设备固件版本");
    addText(names.at(3), "Software version", "设备软件版本");
    addText(names.at(4), "Official website", "访问官网");

    connect(mFirmware.button, &QPushButton::clicked, this, [this] { pressLineButton(mFirmware); });
    connect(mSoftware.button, &QPushButton::clicked, this, [this] { pressLineButton(mSoftware); });
    connect(mLink, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(websiteAddress())); });
}

QString WidgetAbout1::websiteAddress()
{
    return QStringLiteral(QUORVIX_WEBSITE);
}

QString WidgetAbout1::websiteName()
{
    return QStringLiteral(QUORVIX_WEBSITE_NAME);
}

// Compares part by part as numbers, and the first difference decides: in base 10 "1.9" is below
// "1.10", in base 16 "1.0A" is above "1.09". Missing parts count as 0, so "1.2" equals "1.2.0".
int WidgetAbout1::compareVersion(const QString& a, const QString& b, int base)
{
    const QStringList left = a.split('.');
    const QStringList right = b.split('.');
    const qsizetype count = std::max(left.size(), right.size());
    for (qsizetype i = 0; i < count; ++i) {
        // toLongLong gives 0 for a part that is no number.
        const qlonglong x = i < left.size() ? left.at(i).toLongLong(nullptr, base) : 0;
        const qlonglong y = i < right.size() ? right.at(i).toLongLong(nullptr, base) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// A last part of "0" means no mark: "1.2.0" stays bare, "1.2.3" gets " Beta". The part is compared
// as text, not as a number.
QString WidgetAbout1::betaMark(const QString& version)
{
    return version.section('.', -1) == "0" ? QString() : QStringLiteral(" Beta");
}

void WidgetAbout1::setModel(const QString& model)
{
    mModel->setText(model);
}

void WidgetAbout1::setHardwareVersion(const QString& version)
{
    // The "V" is added here, so the caller passes the bare version.
    mHardware->setText("V" + version);
}

// Gives both kinds of line one base type. Callers must allow for null.
UpdaterBase* WidgetAbout1::updaterOf(const Line& line)
{
    if (line.software)
        return UpdaterSoftware::instance();
    return UpdaterFirmwareM1::instance();
}

QString WidgetAbout1::installedVersion(const Line& line) const
{
    const UpdaterBase* updater = updaterOf(line);
    return updater ? updater->currentVersion() : QString();
}

QString WidgetAbout1::latestVersion(const Line& line) const
{
    if (line.software)
        return UpdateManifest::text({ "Software", "Win", "Version" });
    // The text of the model label is the key into the manifest. After setModel the firmware line
    // keeps its old result until the next refresh.
    return UpdateManifest::text({ "Device", mModel->text(), "Version" });
}

QString WidgetAbout1::shownInstalled(const Line& line) const
{
    const QString installed = installedVersion(line);
    return line.software ? installed + betaMark(installed) : installed;
}

// Any language but "English" gives the Chinese text, also before the first language is known.
QString WidgetAbout1::failedSuffix() const
{
    return mLanguage == "English" ? QStringLiteral("  =>  Fetch failed") : QStringLiteral("  =>  获取失败");
}

QString WidgetAbout1::fetchingSuffix() const
{
    return mLanguage == "English" ? QStringLiteral("  =>  Fetching...") : QStringLiteral("  =>  获取中...");
}

// An installed version equal to or above the latest ends in state 0, as does a missing latest
// version in a build without a server. The latest text is tested for emptiness before the
// comparison, because compareVersion would read an empty text as 0.
void WidgetAbout1::refreshLine(const Line& line)
{
    const QString installed = installedVersion(line);
    const QString latest = latestVersion(line);
    const int base = line.software ? kSoftwareBase : kFirmwareBase;
    // A build without an update server has nothing to fetch: it shows the
    // version it runs, with nothing to retry.
    if (latest.isEmpty() && UpdateServer::isConfigured()) {
        line.tip->setText("V" + shownInstalled(line) + failedSuffix());
        *line.state = 2;
    } else if (!latest.isEmpty() && compareVersion(installed, latest, base) < 0) {
        const QString newer = line.software ? latest + betaMark(latest) : latest;
        // Both values go into one arg call, so a percent sign in the first cannot be taken for a
        // place marker.
        line.tip->setText(QString("V%1  =>  V%2").arg(shownInstalled(line), newer));
        *line.state = 1;
    } else {
        line.tip->setText("V" + shownInstalled(line));
        *line.state = 0;
    }
    // The button is merely shown or hidden here; its caption and place follow in refreshVersions.
    line.button->setVisible(*line.state != 0);
}

// A new state changes the widths in the row without any resize, so the layout is run by hand.
// setLanguage comes last and gives the buttons the captions for the new states.
void WidgetAbout1::refreshVersions()
{
    refreshLine(mFirmware);
    refreshLine(mSoftware);
    layoutRows();
    setLanguage(mLanguage);
}

// Refreshing here lets the page pick up manifest data that changed while it was hidden.
void WidgetAbout1::showEvent(QShowEvent* event)
{
    SettingsPage::showEvent(event);
    refreshVersions();
}

// State 1 asks the outside to start the update through the signal; state 2 is handled within the
// page. In state 0 the button is hidden.
void WidgetAbout1::pressLineButton(const Line& line)
{
    if (*line.state == 1)
        emit attributeChanged(objectName(), line.software ? "UpdateSoftware" : "UpdateFirmware", "1");
    else if (*line.state == 2)
        retry(line);
}

void WidgetAbout1::retry(const Line& line)
{
    // Set before the fetch, so the text can be painted while the local loop runs.
    line.tip->setText("V" + shownInstalled(line) + fetchingSuffix());
    UpdaterBase* updater = updaterOf(line);
    if (updater) {
        // The fetch waits in a local event loop: no second fetch may start
        // meanwhile, and the page may be gone when it ends.
        mFirmware.button->setEnabled(false);
        mSoftware.button->setEnabled(false);
        const QPointer<WidgetAbout1> alive(this);
        updater->fetchUpdateDataSync();
        if (!alive)
            return;
        // Touches members, so it must stay behind the check of alive.
        mFirmware.button->setEnabled(true);
        mSoftware.button->setEnabled(true);
    }
    // Also runs without an updater; it replaces the fetching text with the real outcome.
    refreshVersions();
}

void WidgetAbout1::setLanguage(const QString& language)
{
    // Kept even for an unknown language, in which case the texts and captions stay as they are.
    mLanguage = language;
    if (!applyTexts(language))
        return;
    const bool english = language == "English";
    for (const Line& line : { mFirmware, mSoftware }) {
        if (*line.state == 1) {
            line.button->setText(english ? "Update" : "更新");
        } else if (*line.state == 2) {
            line.button->setText(english ? "Retry" : "重试");
            // The failure suffix is translated, so the tip is written again. In state 1 the tip
            // holds versions alone and needs no change.
            line.tip->setText("V" + shownInstalled(line) + failedSuffix());
        }
    }
}

void WidgetAbout1::languageChanged(const QString& language)
{
    setLanguage(language);
}

// With a row 510 wide the gap is 10, the value 255, the button 61 and the name takes the remaining
// 184. The value then ends at 439 and the button starts at 449. In state 0 the value also takes
// the gap and the button's place, 326 in all, and reaches the right edge.
void WidgetAbout1::placeVersionRow(int number, const Line& line)
{
    const RowMetrics metrics = rowMetrics();
    const int width = metrics.width;
    const int gap = int(width * 0.02);
    const int valueWidth = int(width * 0.5);
    const int buttonWidth = int(width * 0.12);
    const int nameWidth = width - gap - valueWidth - buttonWidth;
    row(number)->findChild<QLabel*>(QString("label%1").arg(number))
        ->setGeometry(0, metrics.margin, nameWidth, metrics.side);
    if (*line.state == 0) {
        line.tip->setGeometry(nameWidth, metrics.margin, valueWidth + gap + buttonWidth, metrics.side);
    } else {
        line.tip->setGeometry(nameWidth, metrics.margin, valueWidth, metrics.side);
        line.button->setGeometry(width - buttonWidth, metrics.margin, buttonWidth, metrics.side);
    }
    // Comes after the geometry because the radius is a fifth of the button's height: 40 high gives
    // 8px.
    line.button->setStyleSheet(
        QString("background:rgba(67, 207, 124, 1);border-radius:%1px").arg(line.button->height() * 0.2));
}

// Runs on a resize and from refreshVersions, so it must work from the current sizes and states
// alone.
void WidgetAbout1::layoutRows()
{
    const RowMetrics metrics = rowMetrics();
    const int half = int(metrics.width * 0.5);
    for (int number = 1; number <= 2; ++number) {
        row(number)->findChild<QLabel*>(QString("label%1").arg(number))
            ->setGeometry(0, metrics.margin, half, metrics.side);
    }
    // The value takes what is left rather than a second half, so an odd width is filled: 511
    // splits into 255 and 256.
    mModel->setGeometry(half, metrics.margin, metrics.width - half, metrics.side);
    mHardware->setGeometry(half, metrics.margin, metrics.width - half, metrics.side);
    placeVersionRow(3, mFirmware);
    placeVersionRow(4, mSoftware);
    // The name gets the rest of the row: of 510 pixels the link takes 86 at the right edge and the
    // name 424.
    const int linkWidth = int(metrics.width * 0.17);
    row(5)->findChild<QLabel*>("label5")->setGeometry(0, metrics.margin, metrics.width - linkWidth, metrics.side);
    mLink->setGeometry(metrics.width - linkWidth, metrics.margin, linkWidth, metrics.side);
}
