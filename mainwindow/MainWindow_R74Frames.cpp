// The R74 main window's handling of the device's parameter reports: the
// dispatch by group, the system group, and the routes of the input, output,
// loopback, mixer and effect groups to the widgets of the page that shows
// them (and to the dialogs that show them on every page), and the equalisers.
// Every setter called here shows and stores without reporting back, so a
// received value is not sent to the device again.

#include "mainwindow/MainWindow_R74.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "device/R74Words.h"
#include "fields/FieldHeadS1M1.h"
#include "mainwindow/MainWindow_R74Form.h"
#include "mainwindow/R74FrameText.h"
#include "strips/mixer/MixerS1M2.h"
#include "strips/mixer/MixerS1M3.h"
#include "strips/mixer/MixerS1M4.h"
#include "update/UpdateManifest.h"
#include "update/UpdaterFirmwareM1.h"
#include "widgets/display/MessageBoxS3M1.h"
#include "widgets/display/MessageBoxWidget5.h"

#include <QSettings>
#include <QTimer>

namespace {

using Action = FrameRouteTable::Action;
using RoutePage = FrameRouteTable::Page;

// The top four bits of a 16-bit id name the group: 0x2105 & 0xF000 gives 0x2000, the input group.
// Below them come four bits of channel and eight bits of item, here channel 1 and item 0x05.
constexpr int kGroupMask = 0xF000;
// Compared with the id after its item byte is masked off, so it matches 0x1200 to 0x12FF.
constexpr int kFirmwareVersionChannel = 0x1200;
// Five bits, one for each part of the firmware version: 1 + 2 + 4 + 8 + 16 = 0x1F.
constexpr int kAllFirmwarePartsSeen = 0x1F;
// Replaces the bit set once the version has been checked. It differs from 0x1F, and setting
// further bits in it changes nothing, so later reports cannot start the check again.
constexpr int kFirmwareCheckDone = 0xFFFF;
// On this channel the equaliser groups report levels, switches and gains; the other channels are
// read as band items.
constexpr int kEqualizerChannel = 11;
constexpr double kBusySpinnerShare = 0.12;
constexpr const char* kLoadingImage = ":/Icon/Loading.png";

// Any value other than 0 counts as on, not just 1.
bool on(int value)
{
    return value != 0;
}

// The left and right level setters of a strip with setLevelLeft/Right.
struct MeterSides {
    Action left;
    Action right;
    // Testing the left side is enough, because levelSides fills both sides together and a
    // default-made pair has neither.
    explicit operator bool() const { return bool(left); }
};

// The lambdas hold the bare strip pointer. They end up in the route table, so the strip has to
// live as long as the routes that use it.
template <typename Strip>
MeterSides levelSides(Strip* strip)
{
    return { [strip](int level) { strip->setLevelLeft(level); }, [strip](int level) { strip->setLevelRight(level); } };
}

// Finds out which of the three mixer strip types the object is. A null strip or another type gives
// an empty pair, since qobject_cast returns null for both; callers either test the pair or pass
// its sides through both(). A new mixer strip type has to be added here, or its meters stay still.
MeterSides mixerSides(QObject* strip)
{
    if (auto* live = qobject_cast<MixerS1M2*>(strip))
        return levelSides(live);
    if (auto* in12 = qobject_cast<MixerS1M3*>(strip))
        return levelSides(in12);
    if (auto* pro = qobject_cast<MixerS1M4*>(strip))
        return levelSides(pro);
    return {};
}

// Joins two actions into one that runs them in order. An empty one is left out, so the result
// never calls an empty action, and two empty ones give an empty result. This lets a route be built
// even if the page has no matching mixer strip.
Action both(Action first, Action second)
{
    if (!first)
        return second;
    if (!second)
        return first;
    return [first = std::move(first), second = std::move(second)](int value) {
        first(value);
        second(value);
    };
}

} // namespace

// ---- Dispatch -----------------------------------------------------------------

void MainWindow_R74::in_mDevice_newFrameReceived(DeviceType1::FrameInfo frame)
{
    // Only the low 16 bits identify the parameter. The frame is a copy, so trimming its id here
    // affects nobody else, and the handlers below can compare and look up ids directly.
    frame.id &= 0xFFFF;
    switch (frame.id & kGroupMask) {
    case 0x1000:
        handleFrameSystem(frame);
        break;
    case 0x2000:
        handleFrameInput(frame);
        break;
    case 0x3000:
        handleFrameMixer(frame);
        break;
    case 0x4000:
        handleFrameEffect(frame);
        break;
    case 0x5000:
        // The Mobile page's two relayed loopback strips, whatever the mode.
        mFrameRoutes.run(frame.id, mMode, frame.value);
        break;
    case 0x6000:
        handleFrameOutput(frame);
        break;
    case 0x9000:
        handleFrameEqualizerIN(frame);
        break;
    case 0xA000:
        handleFrameEqualizerHP(frame);
        break;
    // Reports of the remaining groups, such as 0x7000 or 0x8000, are dropped.
    default:
        break;
    }
}

void MainWindow_R74::handleFrameInput(const DeviceType1::FrameInfo& frame)
{
    // Just this one input level is counted, so the count follows how often a single parameter is
    // reported and not the number of input reports. The frame is routed as usual afterwards.
    if (frame.id == FirstInputLevelParameter)
        countFrame();
    mFrameRoutes.run(frame.id, mMode, frame.value);
}

void MainWindow_R74::handleFrameOutput(const DeviceType1::FrameInfo& frame)
{
    // The table picks the actions by id and by the page that mMode stands for. An output parameter
    // gets its behaviour in buildOutputRoutes, not here.
    mFrameRoutes.run(frame.id, mMode, frame.value);
}

void MainWindow_R74::handleFrameMixer(const DeviceType1::FrameInfo& frame)
{
    mFrameRoutes.run(frame.id, mMode, frame.value);
}

void MainWindow_R74::handleFrameEffect(const DeviceType1::FrameInfo& frame)
{
    // The actions for these ids come from buildEffectRoutes and buildCompressorRoutes.
    mFrameRoutes.run(frame.id, mMode, frame.value);
}

// ---- System group -----------------------------------------------------------

void MainWindow_R74::handleFrameSystem(const DeviceType1::FrameInfo& frame)
{
    // The version items share one handler and are taken out before the switch, which compares full
    // ids.
    if ((frame.id & 0xFF00) == kFirmwareVersionChannel) {
        takeFirmwareVersionPart(frame.id & 0xFF, frame.value);
        return;
    }
    const int value = frame.value;
    switch (frame.id) {
    // An auth reply brings up the spinner. It goes away on report 0x1125 or when its timeout runs
    // out, whichever comes first.
    case AuthParameter:
        takeAuthReply(value);
        showBusySpinner();
        break;
    case 0x1104:
        // A value with no word in the table yields nothing, and the setting keeps what it showed
        // before.
        if (const auto word = R74Words::wordOf(R74Words::brightness(), value))
            mSettingsDevice.setBrightness(*word);
        break;
    // The battery goes to the heads of the Mobile, Live and Pro pages at once, whatever page is
    // shown, so a page change needs no new report. The factory and Easy pages have a head of
    // another type and are not served here.
    case 0x1118:
        for (FieldHeadS1M1* head : { ui->PageMbleFieldHead, ui->PageLiveFieldHead, ui->PageProfFieldHead })
            head->setBatteryLevel(value);
        break;
    case 0x1119:
        for (FieldHeadS1M1* head : { ui->PageMbleFieldHead, ui->PageLiveFieldHead, ui->PageProfFieldHead })
            head->setBatteryCharging(on(value));
        break;
    case 0x111A:
        mSettingsDevice.setBluetooth(on(value));
        break;
    case 0x111B:
        mSettingsDevice.setOtgDirection(on(value));
        break;
    case 0x111C:
        // As with the brightness, a value without a word leaves the setting as it is.
        if (const auto word = R74Words::wordOf(R74Words::usbCCharging(), value))
            mSettingsDevice.setUsbCCharging(*word);
        break;
    case 0x111E:
        mSettingsDevice.setAutoPoweroff(on(value));
        break;
    case 0x1122:
        mSettingsDevice.setMainButtonSingle(value);
        break;
    case 0x1123:
        mSettingsDevice.setMainButtonDouble(value);
        break;
    // The heartbeat changes nothing on screen; it is just noted as a sign that frames are
    // arriving.
    case HeartBeatParameter:
        markFrameReceived();
        break;
    case 0x1125:
        hideBusySpinner();
        break;
    default:
        break;
    }
}

void MainWindow_R74::showBusySpinner()
{
    mBusyViewer.setImages({ QString::fromLatin1(kLoadingImage) });
    mBusyViewer.start();
    // The viewer holds its picture at the size it last had, which would keep
    // the dialog from becoming smaller than it was.
    mBusyViewer.setMinimumSize(1, 1);
    // Placed before it is shown, so the dialog does not appear somewhere else first and then jump.
    mBusyDialog.setGeometry(busySpinnerGeometry());
    mBusyDialog.show();
    // Ends the spinner even if report 0x1125 does not come. With this window as the timer's
    // context, the call is dropped if the window is destroyed first, and hiding a dialog that is
    // already hidden does no harm.
    QTimer::singleShot(BusySpinnerTimeoutMs, this, &MainWindow_R74::hideBusySpinner);
}

// A square whose side is 12 percent of the main window's height, centred on that window. For a
// window of 1100 by 645 at (0, 0) the side is int(77.4) = 77 and the centre (549, 322), so the top
// left corner is (549 - 38, 322 - 38) = (511, 284).
QRect MainWindow_R74::busySpinnerGeometry()
{
    const QWidget* mainWindow = AppSettingsSubject::instance().mMainWindow;
    // Without a registered main window the dialog is placed relative to this one, with the same
    // share in both directions.
    if (!mainWindow)
        return MessageBoxS3M1::placement(this, { kBusySpinnerShare, kBusySpinnerShare });
    const QRect reference = mainWindow->geometry();
    const int side = int(kBusySpinnerShare * reference.height());
    const QPoint centre = reference.center();
    return { centre.x() - side / 2, centre.y() - side / 2, side, side };
}

void MainWindow_R74::hideBusySpinner()
{
    mBusyDialog.hide();
}

// Channel 2: 0x1201 the hardware version, 0x1202 to 0x1206 the five parts of
// the firmware version. Once all five have been seen the version is told to
// the updater and checked, once per window.
void MainWindow_R74::takeFirmwareVersionPart(int item, int value)
{
    // Slot 0 of mFirmwareVersionParts holds one bit for each part seen, and slots 1 to 5 hold the
    // parts, so the list needs at least six entries before the first report. Parts may come in any
    // order and may repeat.
    constexpr int hardwareVersionItem = 0x01;
    constexpr int firstPartItem = 0x02;
    constexpr int partCount = 5;
    if (item == hardwareVersionItem)
        mSettingsAbout.setHardwareVersion(R74FrameText::hardwareVersion(value));
    // Item 0x02 becomes part 1 and item 0x06 part 5. The hardware version, item 0x01, becomes 0
    // and fails the range test, as does any item above 0x06, so neither touches the slots.
    const int part = item - firstPartItem + 1;
    if (part >= 1 && part <= partCount) {
        // Part 3 sets bit 2, that is 4. A repeated part sets the same bit again and just replaces
        // its value, so five reports of one part do not pass for five parts.
        mFirmwareVersionParts[0] |= 1 << (part - 1);
        mFirmwareVersionParts[part] = value;
    }
    // Returns while parts are missing, and also after the check is done, because slot 0 then holds
    // 0xFFFF.
    if (mFirmwareVersionParts[0] != kAllFirmwarePartsSeen)
        return;
    // Marked as done before the version is passed on, so a report handled during the check finds
    // it closed. mid(1) leaves out the bit set and hands over the five parts.
    mFirmwareVersionParts[0] = kFirmwareCheckDone;
    const QString version = R74FrameText::firmwareVersion(mFirmwareVersionParts.mid(1));
    UpdaterFirmwareM1::instance()->setCurrentVersion(version);
    checkFirmwareVersion(version);
}

void MainWindow_R74::checkFirmwareVersion(const QString& version)
{
    // Without a stored setting toBool gives false, so automatic checking counts as off until it
    // has been switched on.
    const bool autoCheck = QSettings().value("AutoCheckForUpdates").toBool();
    // The manifest is whatever the connector or the About page fetched last.
    const QString available = UpdateManifest::text({ "Device", "R74", "Version" });
    // The decision takes four inputs: the device's version, the reference version built into the
    // program, the version in the manifest and the user's setting. The box then names the device's
    // version and the one from the manifest.
    if (R74FrameText::offersFirmware(version, QString::fromLatin1(DeviceR74::FirmwareReference), available, autoCheck))
        offerFirmwareUpdate(version, available);
}

// The offer runs no loop of its own inside the frame slot: the connector may
// delete this window (a lost device) while the box is open, and the box goes
// with it. The answer comes back through onFirmwareOfferFinished.
void MainWindow_R74::offerFirmwareUpdate(const QString& current, const QString& available)
{
    // One offer at a time: while a box is there, a further call leaves it alone.
    if (mFirmwareOffer)
        return;
    const QFont font = GlobalFont::instance().getFont();
    auto* content = new MessageBoxWidget5;
    content->setFont(font);
    content->setLanguage(QSettings().value("Language").toString());
    content->setVersion(current, available);
    mFirmwareOffer
        = MessageBoxS3M1::present(content, this, font, MessageBoxWidget5::shares(), &MessageBoxWidget5::answer);
    // finished carries the result code that onFirmwareOfferFinished compares. With this window as
    // receiver, Qt drops the connection when the window is destroyed.
    connect(mFirmwareOffer, &QDialog::finished, this, &MainWindow_R74::onFirmwareOfferFinished);
}

void MainWindow_R74::onFirmwareOfferFinished(int result)
{
    // Result 3 is the answer that starts the update; any other result, such as closing the box,
    // ends the offer without further action.
    constexpr int update = 3;
    if (result == update)
        handOverFirmwareUpdate("SettingsAbout", "1");
}

// ---- Equalisers ---------------------------------------------------------------

void MainWindow_R74::handleFrameEqualizerIN(const DeviceType1::FrameInfo& frame)
{
    // For id 0x9B0F the channel is 0xB, or 11, and the item 0x0F.
    const int channel = (frame.id >> 8) & 0xF;
    const int item = frame.id & 0xFF;
    const int value = frame.value;
    // On the band channels equalizerItem turns channel, item and value into a band, a field and a
    // converted value, and its left flag picks IN 1 over IN 2. Combinations it does not know give
    // nothing and are ignored. Either way the handler returns here, so the item numbers below
    // apply to channel 11 alone.
    if (channel != kEqualizerChannel) {
        if (const auto band = R74FrameText::equalizerItem(channel, item, value))
            (band->left ? mEqualizerIN1 : mEqualizerIN2).setItemAttribute(band->band, band->field, band->value);
        return;
    }
    // IN 1 reports each item on its number, IN 2 on the next one.
    EqualizerS1M2* const inputs[] = { &mEqualizerIN1, &mEqualizerIN2 };
    switch (item) {
    // The two output levels also feed the mixer strips, which buildInputRoutes looked up by name.
    // They go through the table for that reason, under the full ids 0x9B0B and 0x9B0C.
    case 0x0B:
    case 0x0C:
        mFrameRoutes.run(frame.id, mMode, value);
        break;
    case 0x0F:
        mEqualizerIN1.setSwitch(on(value), false);
        // The strips of all three pages are told together with the dialog, so they agree whichever
        // page is opened next.
        showInputEq(mMbleInputIN1, mLiveInputIN1, mProfInputIN1, on(value));
        break;
    case 0x10:
        mEqualizerIN2.setSwitch(on(value), false);
        showInputEq(mMbleInputIN2, mLiveInputIN2, mProfInputIN2, on(value));
        break;
    case 0x12:
    case 0x13:
        // Item 0x12 picks index 0, IN 1, and 0x13 index 1, IN 2. The two case labels keep the
        // index inside the array; a further label would need a further entry.
        inputs[item - 0x12]->setGainOutputLeft(float(value));
        break;
    default:
        break;
    }
}

void MainWindow_R74::handleFrameEqualizerHP(const DeviceType1::FrameInfo& frame)
{
    const int channel = (frame.id >> 8) & 0xF;
    const int item = frame.id & 0xFF;
    const int value = frame.value;
    if (channel != kEqualizerChannel) {
        // The device reports the headphone equaliser twice; the left copy counts.
        const auto band = R74FrameText::equalizerItem(channel, item, value);
        // Bands of the right copy are recognised but dropped, so each value reaches the dialog
        // once.
        if (band && band->left)
            mEqualizerHP.setItemAttribute(band->band, band->field, band->value);
        return;
    }
    switch (item) {
    // The levels after the equaliser go to the dialog and to the gained meter of the Pro page's
    // headphone strip. That strip's origin meter gets the 0x6301 and 0x6401 levels instead, which
    // come in through the routes.
    case 0x0B:
        mEqualizerHP.setMeterOutputLeft(value);
        mProfOutputHP.setMeterGainedLeft(value);
        break;
    case 0x0C:
        mEqualizerHP.setMeterOutputRight(value);
        mProfOutputHP.setMeterGainedRight(value);
        break;
    // The Pro strip's EQ mark follows the dialog's switch, so the two show the same state.
    case 0x0F:
        mEqualizerHP.setSwitch(on(value), false);
        mProfOutputHP.setEQ(on(value));
        break;
    case 0x14:
        mEqualizerHP.setGainInputLeft(float(value));
        break;
    default:
        break;
    }
}

// ---- Shared targets ---------------------------------------------------------

// The balance is the program's own: it never goes to the device, which thus
// reports the same standing value in every state answer. Only a report that
// differs from the device's previous one of that balance is a change made on
// the device; the first of a connection only tells the standing value.
bool MainWindow_R74::isBalanceChange(int id, int value)
{
    // The old value must be read before insert overwrites it; afterwards the report would be
    // compared with itself. Reports of 50, 50 and 30 for one id give false, false and true.
    const auto previous = mBalanceReports.constFind(id);
    const bool changed = previous != mBalanceReports.constEnd() && *previous != value;
    mBalanceReports.insert(id, value);
    return changed;
}

// Looks among the observers of the given mode for the strip with this object name and returns the
// first match, or null. The route builders call it while building, so the strips must be
// registered and named before then; one that is named later gets no mixer level.
QObject* MainWindow_R74::pageStrip(int mode, const QString& name) const
{
    for (WorkspaceObserver* observer : observerList(mode)) {
        // A WorkspaceObserver pointer has to be cast across to QObject to ask for a name.
        // Observers that are not QObjects give null and are skipped.
        auto* strip = dynamic_cast<QObject*>(observer);
        if (strip && strip->objectName() == name)
            return strip;
    }
    return nullptr;
}

// Each loopback strip of the current page (Live or Pro) whose last sent
// source is the given one shows the level on the named sides.
void MainWindow_R74::levelToLoopbacks(const QString& source, bool left, bool right, int level)
{
    // The strips may be of different classes, so they are passed as a pack and handled through
    // their common base. Their source is compared at each report, which means a newly chosen
    // source takes effect without rebuilding the routes.
    const auto visit = [&](auto&... strips) {
        for (LoopbackBase* strip : { static_cast<LoopbackBase*>(&strips)... }) {
            if (strip->getAudioSource() != source)
                continue;
            // A side that is not named keeps its last level. That is how a stereo source fills its
            // two meters from two separate reports.
            if (left)
                strip->setMeterLevelLeft(level);
            if (right)
                strip->setMeterLevelRight(level);
        }
    };
    // In other modes nothing happens, since just these two pages have strips in this list.
    if (mMode == PageLive)
        visit(mLiveLoopbackLB12, mLiveLoopbackLB34, mLiveLoopbackLB56, mLiveLoopbackLB78);
    else if (mMode == PageProf)
        visit(mProfLoopbackLB12, mProfLoopbackLB34, mProfLoopbackLB56, mProfLoopbackLB78);
}

// ---- Routes -------------------------------------------------------------------

void MainWindow_R74::buildFrameRoutes()
{
    // Each builder registers ids of its own groups: 0x2000 and 0x9000, then 0x6000, 0x5000, 0x3000
    // and 0x4000. None depends on another, but those that look up mixer strips by name need the
    // pages' strips to exist already.
    buildInputRoutes();
    buildOutputRoutes();
    buildLoopbackRoutes();
    buildMixerRoutes();
    buildEffectRoutes();
}

namespace {

// The rows every input strip of a page takes: gain and mute. The gain's
// conversion is the channel's.
template <typename Strip>
void routeGainAndMute(FrameRouteTable& routes, int channelBase, RoutePage page, Strip& strip, float (*gain)(int))
{
    // The low byte of channelBase must be zero, so that the OR puts the item number there: 0x2100
    // | 0x04 is 0x2104. The strip is captured by reference and has to outlive the table.
    routes.onPage(channelBase | 0x04, page, [&strip, gain](int value) { strip.setGain(gain(value)); });
    routes.onPage(channelBase | 0x05, page, [&strip](int value) { strip.setMute(on(value)); });
}

// Used for the microphone inputs, whose reported number is already the gain; the stereo inputs
// convert steps instead.
float plainGain(int value)
{
    return float(value);
}

} // namespace

void MainWindow_R74::buildInputRoutes()
{
    FrameRouteTable& routes = mFrameRoutes;
    // Registers one microphone channel on the four pages and in the dialogs. The strips are auto
    // parameters because each page has its own strip class, with setters of different names such
    // as setLevel and setMeterLevel.
    const auto routeMic = [&](int channel, auto& mble, auto& live, auto& easy, auto& prof, const QString& source,
                              R74_PrivateWidget1& ducking, EqualizerS1M2& equalizer) {
        // The shift binds tighter than the OR, so channel 1 gives 0x2100 and channel 2 gives
        // 0x2200.
        const int base = 0x2000 | channel << 8;
        const int level = base | 0x01;
        routes.onPage(level, RoutePage::Mobile, [&mble](int v) { mble.setLevel(v); });
        routes.onPage(level, RoutePage::Live, [&live](int v) { live.setMeterLevel(v); });
        routes.onPage(level, RoutePage::Easy, [&easy](int v) { easy.setLevel(v); });
        routes.onPage(level, RoutePage::Pro, [&prof](int v) { prof.setMeterLevel(v); });
        const bool first = channel == 1;
        // A microphone is mono: as a source of its own it fills both sides of a loopback meter. In
        // the joint source "IN 1+2", IN 1 drives just the left side and IN 2 just the right.
        routes.onEveryPage(level, [this, source, first](int v) {
            levelToLoopbacks(source, true, true, v);
            levelToLoopbacks("IN 1+2", first, !first, v);
        });
        // One ducking dialog serves both microphones, so the channel picks the meter.
        routes.onEveryPage(level, [&ducking, first](int v) { first ? ducking.setVolumeIN1(v) : ducking.setVolumeIN2(v); });
        routes.onEveryPage(level, [&equalizer](int v) { equalizer.setMeterInputLeft(v); });

        const int phantom = base | 0x03;
        routes.onPage(phantom, RoutePage::Mobile, [&mble](int v) { mble.set48V(on(v)); });
        routes.onPage(phantom, RoutePage::Live, [&live](int v) { live.set48V(on(v)); });
        routes.onPage(phantom, RoutePage::Easy, [&easy](int v) { easy.set48V(on(v)); });
        routes.onPage(phantom, RoutePage::Pro, [&prof](int v) { prof.set48V(on(v)); });
        routeGainAndMute(routes, base, RoutePage::Mobile, mble, plainGain);
        routeGainAndMute(routes, base, RoutePage::Live, live, plainGain);
        routeGainAndMute(routes, base, RoutePage::Easy, easy, plainGain);
        routeGainAndMute(routes, base, RoutePage::Pro, prof, plainGain);
        // A value of 0 puts the overlay on the strip and any other value takes it off. The three
        // pages are updated together; the Easy strip takes no part.
        routes.onEveryPage(base | 0x06, [&mble, &live, &prof](int v) {
            mble.setOverlayVisible(v == 0);
            live.setOverlayVisible(v == 0);
            prof.setOverlayVisible(v == 0);
        });
        // The Pro strip alone has this setting, but it is kept up to date on every page.
        routes.onEveryPage(base | 0x0A, [&prof](int v) { prof.setAnti(on(v)); });
        // The balance is stored in the open workspace and re-pans IN 1 and IN 2
        // in every mix of the Live mixer: on another page that workspace and
        // those mixes are the other page's. The Live page asks the device
        // again when it is shown.
        const int balance = base | 0x0B;
        routes.onPage(balance, RoutePage::Live, [this, &live, balance](int v) {
            // isBalanceChange also remembers the value, so it has to run for each report that
            // arrives here, even when nothing is then set.
            if (isBalanceChange(balance, v))
                live.setBalance(float(v));
        });
    };
    routeMic(1, mMbleInputIN1, mLiveInputIN1, mTyroInputIN1, mProfInputIN1, "IN 1", mDucking, mEqualizerIN1);
    routeMic(2, mMbleInputIN2, mLiveInputIN2, mTyroInputIN2, mProfInputIN2, "IN 2", mDucking, mEqualizerIN2);
    // Item 0x02 is registered for channel 1 alone, so the microphone type belongs to IN 1 and
    // stands outside routeMic.
    routes.onPage(0x2102, RoutePage::Mobile, [this](int v) { mMbleInputIN1.setMic(R74FrameText::microphoneType(v)); });
    routes.onPage(0x2102, RoutePage::Live, [this](int v) { mLiveInputIN1.setMic(R74FrameText::microphoneType(v)); });
    routes.onPage(0x2102, RoutePage::Easy, [this](int v) { mTyroInputIN1.setMic(R74FrameText::microphoneType(v)); });
    routes.onPage(0x2102, RoutePage::Pro, [this](int v) { mProfInputIN1.setMic(R74FrameText::microphoneType(v)); });

    // One row for each stereo input. channel is the left one and the right one is the next number;
    // source is the name a loopback strip holds, mixer the object name of the mixer strip, and
    // gain turns the reported step into a gain.
    struct Stereo {
        int channel;
        const char* source;
        const char* mixer;
        float (*gain)(int);
        OriginS1M12& mble;
        InputS1M3& live;
        OriginS1M9& easy;
        InputS1M6& prof;
    };
    const Stereo stereoInputs[] = {
        { 3, "AUX", "Mixer_AUX", &DeviceR74::stepToGainA, mMbleInputAUX, mLiveInputAUX, mTyroInputAUX, mProfInputAUX },
        { 5, "BT", "Mixer_BT", &DeviceR74::stepToGainB, mMbleInputBT, mLiveInputBT, mTyroInputBT, mProfInputBT },
        { 7, "OTG IN", "Mixer_OTGIN", &DeviceR74::stepToGainB, mMbleInputOTGIN, mLiveInputOTGIN, mTyroInputOTGIN,
            mProfInputOTGIN },
    };
    // For BT, channel 5, left is 0x2501 and right is 0x2601. Gain, mute and the other settings are
    // registered on the left channel's base, 0x2500.
    for (const Stereo& input : stereoInputs) {
        const int base = 0x2000 | input.channel << 8;
        const int left = base | 0x01;
        const int right = (0x2000 | (input.channel + 1) << 8) | 0x01;
        // The strips are taken out of the row as references, so the lambdas refer to the members
        // themselves. The row belongs to a local array that is gone when the routes run, so
        // nothing may capture input.
        OriginS1M12& mble = input.mble;
        InputS1M3& live = input.live;
        OriginS1M9& easy = input.easy;
        InputS1M6& prof = input.prof;
        // The mixer strips are looked up once, here, and not at every level report. If a page has
        // no strip of that name the pair is empty, and both() leaves just the input strip's
        // action.
        const MeterSides liveMixer = mixerSides(pageStrip(PageLive, input.mixer));
        const MeterSides proMixer = mixerSides(pageStrip(PageProf, input.mixer));
        routes.onPage(left, RoutePage::Mobile, [&mble](int v) { mble.setLevelLeft(v); });
        routes.onPage(left, RoutePage::Live, both([&live](int v) { live.setMeterLevelLeft(v); }, liveMixer.left));
        routes.onPage(left, RoutePage::Easy, [&easy](int v) { easy.setLevelLeft(v); });
        routes.onPage(left, RoutePage::Pro, both([&prof](int v) { prof.setMeterLevelLeft(v); }, proMixer.left));
        routes.onPage(right, RoutePage::Mobile, [&mble](int v) { mble.setLevelRight(v); });
        routes.onPage(right, RoutePage::Live, both([&live](int v) { live.setMeterLevelRight(v); }, liveMixer.right));
        routes.onPage(right, RoutePage::Easy, [&easy](int v) { easy.setLevelRight(v); });
        routes.onPage(right, RoutePage::Pro, both([&prof](int v) { prof.setMeterLevelRight(v); }, proMixer.right));
        const QString source = QString::fromLatin1(input.source);
        // A stereo source sends its left channel to the left meters and its right channel to the
        // right ones, unlike a microphone, which fills both.
        routes.onEveryPage(left, [this, source](int v) { levelToLoopbacks(source, true, false, v); });
        routes.onEveryPage(right, [this, source](int v) { levelToLoopbacks(source, false, true, v); });

        routeGainAndMute(routes, base, RoutePage::Mobile, mble, input.gain);
        routeGainAndMute(routes, base, RoutePage::Live, live, input.gain);
        routeGainAndMute(routes, base, RoutePage::Easy, easy, input.gain);
        routeGainAndMute(routes, base, RoutePage::Pro, prof, input.gain);
        routes.onEveryPage(base | 0x06, [&mble, &live, &prof](int v) {
            mble.setOverlayVisible(v == 0);
            live.setOverlayVisible(v == 0);
            prof.setOverlayVisible(v == 0);
        });
        routes.onEveryPage(base | 0x0A, [&prof](int v) { prof.setAnti(on(v)); });
    }

    // The input equalisers' output levels, IN 1's on the left of the IN 1-2
    // mixers and IN 2's on the right, on whichever page is shown.
    const MeterSides liveIN12 = mixerSides(pageStrip(PageLive, "Mixer_IN12"));
    const MeterSides proIN12 = mixerSides(pageStrip(PageProf, "Mixer_IN12"));
    // Item 0x0B gives 0x9000 | 0xB00 | 0x0B = 0x9B0B, the id that handleFrameEqualizerIN passes
    // on. The dialog shows the level on its left meter for both inputs, while the mixer side
    // depends on the input.
    const auto routeEqualizerLevel = [&](int item, EqualizerS1M2& equalizer, bool left) {
        const int id = 0x9000 | kEqualizerChannel << 8 | item;
        routes.onEveryPage(id, [&equalizer](int v) { equalizer.setMeterOutputLeft(v); });
        for (const MeterSides* mixer : { &liveIN12, &proIN12 }) {
            // A page without that mixer strip is skipped, so no empty action gets into the table.
            if (*mixer)
                routes.onEveryPage(id, left ? mixer->left : mixer->right);
        }
    };
    routeEqualizerLevel(0x0B, mEqualizerIN1, true);
    routeEqualizerLevel(0x0C, mEqualizerIN2, false);
}

void MainWindow_R74::buildOutputRoutes()
{
    FrameRouteTable& routes = mFrameRoutes;
    // OTG OUT: levels on channels 1 (left) and 2 (right), settings on 2.
    routes.onPage(0x6101, RoutePage::Mobile, [this](int v) { mMbleOutputOTGOUT.setLevelLeft(v); });
    routes.onPage(0x6101, RoutePage::Live, [this](int v) { mLiveOutputOTGOUT.setLevelLeft(v); });
    routes.onPage(0x6101, RoutePage::Easy, [this](int v) { mTyroOutputOTGOUT.setLevelLeft(v); });
    routes.onPage(0x6101, RoutePage::Pro, [this](int v) { mProfOutputOTGOUT.setLevelLeft(v); });
    routes.onPage(0x6201, RoutePage::Mobile, [this](int v) { mMbleOutputOTGOUT.setLevelRight(v); });
    routes.onPage(0x6201, RoutePage::Live, [this](int v) { mLiveOutputOTGOUT.setLevelRight(v); });
    routes.onPage(0x6201, RoutePage::Easy, [this](int v) { mTyroOutputOTGOUT.setLevelRight(v); });
    routes.onPage(0x6201, RoutePage::Pro, [this](int v) { mProfOutputOTGOUT.setLevelRight(v); });
    // OTG OUT converts its steps with the same function as the BT and OTG IN inputs; the
    // headphones below share theirs with AUX.
    const auto otgGain = &DeviceR74::stepToGainB;
    routes.onPage(0x6203, RoutePage::Mobile, [this, otgGain](int v) { mMbleOutputOTGOUT.setGain(otgGain(v)); });
    routes.onPage(0x6203, RoutePage::Live, [this, otgGain](int v) { mLiveOutputOTGOUT.setGain(otgGain(v)); });
    routes.onPage(0x6203, RoutePage::Easy, [this, otgGain](int v) { mTyroOutputOTGOUT.setGain(otgGain(v)); });
    routes.onPage(0x6203, RoutePage::Pro, [this, otgGain](int v) { mProfOutputOTGOUT.setGain(otgGain(v)); });
    routes.onPage(0x6204, RoutePage::Mobile, [this](int v) { mMbleOutputOTGOUT.setMute(on(v)); });
    routes.onPage(0x6204, RoutePage::Live, [this](int v) { mLiveOutputOTGOUT.setMute(on(v)); });
    routes.onPage(0x6204, RoutePage::Easy, [this](int v) { mTyroOutputOTGOUT.setMute(on(v)); });
    routes.onPage(0x6204, RoutePage::Pro, [this](int v) { mProfOutputOTGOUT.setMute(on(v)); });
    // One report covers both directions of OTG: the overlays of the OTG input strips change
    // together with those of the output strips. The inputs' own report, 0x2706, sets the same
    // overlays, so the later of the two decides.
    routes.onEveryPage(0x6206, [this](int v) {
        mMbleInputOTGIN.setOverlayVisible(v == 0);
        mLiveInputOTGIN.setOverlayVisible(v == 0);
        mProfInputOTGIN.setOverlayVisible(v == 0);
        mMbleOutputOTGOUT.setOverlayVisible(v == 0);
        mLiveOutputOTGOUT.setOverlayVisible(v == 0);
        mProfOutputOTGOUT.setOverlayVisible(v == 0);
    });

    // HP: levels on channels 3 (left) and 4 (right), settings on 4.
    routes.onPage(0x6301, RoutePage::Mobile, [this](int v) { mMbleOutputHP.setLevelLeft(v); });
    routes.onPage(0x6301, RoutePage::Live, [this](int v) { mLiveOutputHP.setLevelLeft(v); });
    routes.onPage(0x6301, RoutePage::Easy, [this](int v) { mTyroOutputHP.setLevelLeft(v); });
    // The Pro strip has two pairs of meters. This level goes to the origin pair; the pair after
    // the equaliser is fed by handleFrameEqualizerHP.
    routes.onPage(0x6301, RoutePage::Pro, [this](int v) { mProfOutputHP.setMeterOriginLeft(v); });
    routes.onEveryPage(0x6301, [this](int v) { mEqualizerHP.setMeterInputLeft(v); });
    routes.onPage(0x6401, RoutePage::Mobile, [this](int v) { mMbleOutputHP.setLevelRight(v); });
    routes.onPage(0x6401, RoutePage::Live, [this](int v) { mLiveOutputHP.setLevelRight(v); });
    routes.onPage(0x6401, RoutePage::Easy, [this](int v) { mTyroOutputHP.setLevelRight(v); });
    routes.onPage(0x6401, RoutePage::Pro, [this](int v) { mProfOutputHP.setMeterOriginRight(v); });
    routes.onEveryPage(0x6401, [this](int v) { mEqualizerHP.setMeterInputRight(v); });
    const auto hpGain = &DeviceR74::stepToGainA;
    routes.onPage(0x6403, RoutePage::Mobile, [this, hpGain](int v) { mMbleOutputHP.setGain(hpGain(v)); });
    routes.onPage(0x6403, RoutePage::Live, [this, hpGain](int v) { mLiveOutputHP.setGain(hpGain(v)); });
    routes.onPage(0x6403, RoutePage::Easy, [this, hpGain](int v) { mTyroOutputHP.setGain(hpGain(v)); });
    routes.onPage(0x6403, RoutePage::Pro, [this, hpGain](int v) { mProfOutputHP.setGain(hpGain(v)); });
    // The same report sets the output gain in the equaliser dialog, whatever the page, so the
    // dialog and the strips show one value.
    routes.onEveryPage(0x6403, [this, hpGain](int v) { mEqualizerHP.setGainOutputLeft(hpGain(v)); });
    routes.onPage(0x6404, RoutePage::Mobile, [this](int v) { mMbleOutputHP.setMute(on(v)); });
    routes.onPage(0x6404, RoutePage::Live, [this](int v) { mLiveOutputHP.setMute(on(v)); });
    routes.onPage(0x6404, RoutePage::Easy, [this](int v) { mTyroOutputHP.setMute(on(v)); });
    routes.onPage(0x6404, RoutePage::Pro, [this](int v) { mProfOutputHP.setMute(on(v)); });
    routes.onEveryPage(0x6406, [this](int v) {
        mMbleOutputHP.setOverlayVisible(v == 0);
        mLiveOutputHP.setOverlayVisible(v == 0);
        mProfOutputHP.setOverlayVisible(v == 0);
    });
}

void MainWindow_R74::buildLoopbackRoutes()
{
    FrameRouteTable& routes = mFrameRoutes;
    // Channel 1 serves the loopback strip and channel 3 the playback strip, with item 3 for the
    // gain and item 4 for the mute. Their levels come from the mixer group and are registered in
    // buildMixerRoutes.
    routes.onEveryPage(0x5103, [this](int v) { mMbleOutputLB12.setGain(float(v)); });
    routes.onEveryPage(0x5104, [this](int v) { mMbleOutputLB12.setMute(on(v)); });
    routes.onEveryPage(0x5303, [this](int v) { mMbleInputPB12.setGain(float(v)); });
    routes.onEveryPage(0x5304, [this](int v) { mMbleInputPB12.setMute(on(v)); });
}

void MainWindow_R74::buildMixerRoutes()
{
    FrameRouteTable& routes = mFrameRoutes;
    struct Bus {
        int channel;
        const char* source;
    };
    // Each bus takes two channels, left and right. Mix E continues at 0xB because the ids of
    // channel 9 carry the playback levels registered further down.
    const Bus buses[] = { { 0x1, "Mix A" }, { 0x3, "Mix B" }, { 0x5, "Mix C" }, { 0x7, "Mix D" }, { 0xB, "Mix E" } };
    for (const Bus& bus : buses) {
        // For Mix A left is 0x3115 and right 0x3215; for Mix E they are 0x3B15 and 0x3C15.
        const int left = 0x3015 | bus.channel << 8;
        const int right = 0x3015 | (bus.channel + 1) << 8;
        const QString source = QString::fromLatin1(bus.source);
        // Limited to Live and Pro, the two modes in which levelToLoopbacks has strips to serve.
        routes.onPages(left, { RoutePage::Live, RoutePage::Pro }, [this, source](int v) { levelToLoopbacks(source, true, false, v); });
        routes.onPages(right, { RoutePage::Live, RoutePage::Pro }, [this, source](int v) { levelToLoopbacks(source, false, true, v); });
    }
    // On the Easy page the first three mixes appear directly as strip levels: Mix A on LB12, Mix B
    // on the headphones and Mix C on OTG OUT.
    const auto easyBus = [&](int channel, auto& strip) {
        const MeterSides sides = levelSides(&strip);
        routes.onPage(0x3015 | channel << 8, RoutePage::Easy, sides.left);
        routes.onPage(0x3015 | (channel + 1) << 8, RoutePage::Easy, sides.right);
    };
    easyBus(0x1, mTyroLoopbackLB12);
    easyBus(0x3, mTyroOutputHP);
    easyBus(0x5, mTyroOutputOTGOUT);

    // The right item is the one after leftItem. For playback 9/10 that makes 0x3911 and 0x3912;
    // the numbers do not follow on from 0x07, so each one is listed.
    struct Playback {
        int leftItem;
        const char* source;
        const char* mixer;
    };
    const Playback playbacks[] = {
        { 0x01, "Playback 1/2", "Mixer_PB12" },
        { 0x03, "Playback 3/4", "Mixer_PB34" },
        { 0x05, "Playback 5/6", "Mixer_PB56" },
        { 0x07, "Playback 7/8", "Mixer_PB78" },
        { 0x11, "Playback 9/10", "Mixer_PB910" },
    };
    for (const Playback& playback : playbacks) {
        const int left = 0x3900 | playback.leftItem;
        const int right = left + 1;
        const QString source = QString::fromLatin1(playback.source);
        // Each page appears in two forms: the route table's page for registering and the window's
        // mode for finding the strip.
        const std::pair<RoutePage, int> mixerPages[] = { { RoutePage::Live, PageLive }, { RoutePage::Pro, PageProf } };
        for (const auto& [page, mode] : mixerPages) {
            const MeterSides mixer = mixerSides(pageStrip(mode, playback.mixer));
            // The mixer strip and the loopbacks share one action. If the strip is missing, both()
            // keeps the loopback part.
            routes.onPage(left, page, both(mixer.left, [this, source](int v) { levelToLoopbacks(source, true, false, v); }));
            routes.onPage(right, page, both(mixer.right, [this, source](int v) { levelToLoopbacks(source, false, true, v); }));
        }
    }
    // Registers a left and right pair for one strip, the right id being the left plus one: 0x3901
    // and 0x3902 for item 0x01.
    const auto pageSides = [&](int leftItem, RoutePage page, const MeterSides& sides) {
        routes.onPage(0x3900 | leftItem, page, sides.left);
        routes.onPage((0x3900 | leftItem) + 1, page, sides.right);
    };
    pageSides(0x01, RoutePage::Mobile, levelSides(&mMbleInputPB12));
    // The Mobile page's loopback strip shows the levels of items 3 and 4, which are playback 3/4
    // on the Live and Pro pages.
    pageSides(0x03, RoutePage::Mobile, levelSides(&mMbleOutputLB12));
    pageSides(0x01, RoutePage::Easy, levelSides(&mTyroMixerPB12));
    pageSides(0x03, RoutePage::Easy, levelSides(&mTyroMixerPB34));
}

void MainWindow_R74::buildEffectRoutes()
{
    FrameRouteTable& routes = mFrameRoutes;
    // One switch governs the ducking mark of both microphones. The dialog and the strips of the
    // Mobile and Live pages change together, so the mark is right when the page changes.
    routes.onEveryPage(0x4307, [this](int v) {
        mDucking.setDuckingSwitch(on(v), false, true);
        mLiveInputIN1.setDucking(on(v));
        mMbleInputIN1.setDucking(on(v));
        mLiveInputIN2.setDucking(on(v));
        mMbleInputIN2.setDucking(on(v));
    });

    // The FX sends reach the Live panel whatever the page.
    R74_PrivateWidget3& panel = mLiveEffectIntegration;
    routes.onEveryPage(0x4401, [&panel](int v) { panel.setInput1Level(v); });
    routes.onEveryPage(0x4402, [&panel](int v) { panel.setInput2Level(v); });
    routes.onEveryPage(0x4403, [&panel](int v) { panel.setAuxLevel(v); });
    routes.onEveryPage(0x4404, [&panel](int v) { panel.setBluetoothLevel(v); });
    routes.onEveryPage(0x4405, [&panel](int v) { panel.setOtgLevel(v); });

    // From here on, most parameters have two displays: the Mobile page's effect modules and the
    // Live page's single panel. Both are registered on the same id, and the page shown decides
    // which one receives the report.
    EffectS1M3& noise = mMbleEffectNC;
    EffectS1M4& reverb = mMbleEffectReverb;
    const auto typeWord = &R74FrameText::noiseReductionType;
    const auto reverbWord = &R74FrameText::reverbType;
    routes.onPage(0x4406, RoutePage::Mobile, [&noise](int v) { noise.setNoiseReduction(v); });
    routes.onPage(0x4406, RoutePage::Live, [&panel](int v) { panel.setNoiseReduction(v); });
    // typeWord turns the reported number into the word that the setter takes; reverbWord does the
    // same for the reverb type below.
    routes.onPage(0x4407, RoutePage::Mobile, [&noise, typeWord](int v) { noise.setNoiseReductionType(typeWord(v), false); });
    routes.onPage(0x4407, RoutePage::Live, [&panel, typeWord](int v) { panel.setNoiseReductionType(typeWord(v), false); });
    routes.onPage(0x4408, RoutePage::Mobile, [&reverb](int v) { reverb.setDryWet(float(v)); });
    routes.onPage(0x4408, RoutePage::Live, [&panel](int v) { panel.setDryWet(float(v)); });
    routes.onPage(0x4409, RoutePage::Mobile, [&reverb](int v) { reverb.setRoom(float(v)); });
    routes.onPage(0x4409, RoutePage::Live, [&panel](int v) { panel.setRoom(float(v)); });
    routes.onPage(0x440A, RoutePage::Mobile, [&reverb](int v) { reverb.setDecay(float(v)); });
    routes.onPage(0x440A, RoutePage::Live, [&panel](int v) { panel.setDecay(float(v)); });
    routes.onPage(0x440B, RoutePage::Mobile, [&reverb, reverbWord](int v) { reverb.setReverbType(reverbWord(v), false); });
    routes.onPage(0x440B, RoutePage::Live, [&panel, reverbWord](int v) { panel.setReverbType(reverbWord(v), false); });
    routes.onPage(0x440D, RoutePage::Live, [&panel](int v) { panel.setVolumeFXRight(v); });
    const MeterSides fxMixer = mixerSides(pageStrip(PageLive, "Mixer_FX"));
    // This one level does more than its right-hand partner 0x440D: it also drives both sides of
    // the FX mixer strip and both meters of the loopbacks whose source is "FX".
    routes.onPage(0x440E, RoutePage::Live, [this, &panel, fxMixer](int v) {
        panel.setVolumeFXLeft(v);
        // Without an FX mixer strip on the Live page the pair is empty, and calling its sides
        // would fail.
        if (fxMixer) {
            fxMixer.left(v);
            fxMixer.right(v);
        }
        levelToLoopbacks("FX", true, true, v);
    });
    // The width arrives in hundredths: 50 becomes 0.5.
    routes.onPage(0x440F, RoutePage::Mobile, [&reverb](int v) { reverb.setWidth(float(v / 100.0)); });
    routes.onPage(0x440F, RoutePage::Live, [&panel](int v) { panel.setWidth(float(v / 100.0)); });

    buildCompressorRoutes();
}

// The compressor dialog and, for its switch, threshold and gain, the two
// compressor modules, whatever the page.
void MainWindow_R74::buildCompressorRoutes()
{
    FrameRouteTable& routes = mFrameRoutes;
    CompressorS1M1& dialog = mCompressor;
    EffectS1M5& mobile = mMbleEffectCompressor;
    R74_PrivateWidget3& panel = mLiveEffectIntegration;
    // The device reports the bypass: 0 means the compressor is on.
    routes.onEveryPage(0x4601, [&dialog, &mobile, &panel](int v) {
        // The dialog has an on switch and the two modules a bypass, so the value is inverted for
        // the dialog alone. A report of 1 turns the dialog's switch off and sets the bypass of
        // both modules.
        const bool bypassed = on(v);
        dialog.setSwitch(!bypassed, false);
        mobile.setBypass(bypassed, false);
        panel.setBypass(bypassed, false);
    });
    routes.onEveryPage(0x4602, [&dialog, &mobile, &panel](int v) {
        dialog.setThreshold(v, false);
        mobile.setThreshold(float(v), false);
        panel.setThreshold(float(v), false);
    });
    routes.onEveryPage(0x4606, [&dialog, &mobile, &panel](int v) {
        dialog.setGain(v, false);
        mobile.setGain(float(v), false);
        panel.setGain(float(v), false);
    });
    // The ratio arrives in tenths: 25 becomes 2.5. Dividing by 10.0 keeps the fraction that
    // integer division would lose.
    routes.onEveryPage(0x4603, [&dialog](int tenths) { dialog.setRatio(tenths / 10.0, false); });
    routes.onEveryPage(0x4607, [&dialog](int v) { dialog.setGainAuto(on(v), false); });

    using DialSetter = void (CompressorS1M1::*)(double, bool);
    // These setters have the same signature, so a table of ids and member pointers replaces three
    // near-identical routes. A setter with another signature needs a route of its own, as the
    // ratio with its scaling does.
    const std::pair<int, DialSetter> dials[] = {
        { 0x4604, &CompressorS1M1::setAttack },
        { 0x4605, &CompressorS1M1::setRelease },
        { 0x4608, &CompressorS1M1::setMix },
    };
    // setter = setter makes a copy inside the lambda, because a structured binding cannot be
    // captured by name before C++20. The copy also keeps the route independent of the local table.
    for (const auto& [id, setter] : dials)
        routes.onEveryPage(id, [&dialog, setter = setter](int v) { (dialog.*setter)(v, false); });

    // Levels in tenths of a dB; 0x460B has no meaning.
    using MeterSetter = void (CompressorS1M1::*)(int);
    // The meter setters take the level as an int and have no second argument, so they need a
    // pointer type and a loop of their own. 0x460B is left out, and no route is registered for it
    // here.
    const std::pair<int, MeterSetter> meters[] = {
        { 0x4609, &CompressorS1M1::setVolumeLeft },
        { 0x460A, &CompressorS1M1::setCompressMeter },
        { 0x460C, &CompressorS1M1::setVolumeRightSecond },
        { 0x460D, &CompressorS1M1::setVolumeLeftSecond },
    };
    for (const auto& [id, setter] : meters)
        routes.onEveryPage(id, [&dialog, setter = setter](int level) { (dialog.*setter)(level); });
}
