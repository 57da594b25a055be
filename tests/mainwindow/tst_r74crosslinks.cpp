// The strips of the four mode pages in their bands, wired to the simulated
// R74 through the real connector: what a fresh page sends, the bands' set-up,
// and what the cross-links and relays do with a strip's report. One window
// serves every case.

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceObserver.h"
#include "editors/CompressorS1M1.h"
#include "editors/EqualizerBase.h"
#include "fields/FieldMixerS1M1.h"
#include "fields/StripBandCore.h"
#include "mainwindow/MainWindow_R74.h"
#include "mainwindow/ObserverNames.h"
#include "mainwindow/R74Connection.h"
#include "support/Screenshot.h"
#include "update/UpdaterWorkerThread.h"
#include "widgets/controls/DialBase.h"
#include "widgets/controls/ToolButtonS1M1.h"
#include "widgets/controls/VSliderS1M2.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <utility>

using namespace SimulatedLink;

namespace {

// The search goes through all descendants of the window and gives null for an unknown name. band()
// and strip() use the result at once, so the name passed in must be the object name of an existing
// page.
QWidget* page(MainWindow_R74& window, const QString& name)
{
    return window.findChild<QWidget*>(name);
}

// The page is searched first because band names such as FieldInput occur on several pages. Callers
// that need more than the common band interface name the concrete type, as the mix defaults do
// with FieldMixerS1M1. The result is null when no band has both that name and that type.
template <typename Band = StripBandCore>
Band* band(MainWindow_R74& window, const QString& pageName, const QString& bandName)
{
    return page(window, pageName)->findChild<Band*>(bandName);
}

// A strip of a page, found in its band (the same names repeat across pages).
QWidget* strip(MainWindow_R74& window, const QString& pageName, const QString& objectName)
{
    // The match is on the object name of the strip held by a record, so a caller needs to know the
    // page but not the band. With no match the result is null, which report() turns into a test
    // failure.
    for (StripBandCore* candidate : page(window, pageName)->findChildren<StripBandCore*>()) {
        for (const StripRecord* record : candidate->records()) {
            if (record->strip->objectName() == objectName)
                return record->strip;
        }
    }
    return nullptr;
}

// A strip reports as it does when the user changes it.
void report(QWidget* strip, const QString& objectName, const QString& attribute, const QString& value)
{
    // A failed QVERIFY here marks the running case as failed but leaves only this helper; the case
    // itself goes on with its next line.
    QVERIFY(strip);
    // The signal is raised by name from outside the strip, and with a direct connection, so
    // listeners connected directly have finished when report() returns and the checks can follow
    // at once. The object name is passed on its own because it may differ from the strip's: the
    // Easy page's "Effect" strip reports as "Effect_NC" or "Effect_Reverb".
    QVERIFY(QMetaObject::invokeMethod(strip, "attributeChanged", Qt::DirectConnection, Q_ARG(QString, objectName),
        Q_ARG(QString, attribute), Q_ARG(QString, value)));
}

// The equalisers are windows of their own, not descendants of a page, so they are looked up among
// the application's top-level widgets. The result is null if none has the name.
QWidget* topLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

// The colour of a source selector sits in the style sheet of the QToolButton inside the
// ToolButtonS1M1, not on the outer widget. The strip must have such a selector, since both lookups
// are used unchecked.
QString selectorStyle(QWidget* strip)
{
    return strip->findChild<ToolButtonS1M1*>("widgetToolButton")->findChild<QToolButton*>()->styleSheet();
}

// The reports written since the last reset as "0xID=value", without the heartbeat.
QStringList written(const CountingTransport& link)
{
    QStringList list;
    for (const CountingTransport::Report& entry : link.reports()) {
        // The id is padded to four hex digits and upper-cased, then the prefix gets its small x
        // back: id 0x440B with value 1 goes through "0x440b=1" and "0X440B=1" to "0x440B=1".
        // Heartbeats are left out because they would disturb the counts and ordered comparisons
        // built on this list.
        if (entry.id != HeartBeat)
            list << QStringLiteral("0x%1=%2").arg(entry.id, 4, 16, QLatin1Char('0')).arg(entry.value).toUpper().replace("0X", "0x");
    }
    return list;
}

QVariant stored(MainWindow_R74& window, int page, const QString& objectName, const QString& key)
{
    // The observers are not handled as QObjects here, so a cross cast is needed to read the object
    // name; observers that are no QObject are passed over. An invalid QVariant comes back when no
    // observer of the page has the name.
    for (WorkspaceObserver* observer : window.observerList(page)) {
        auto* object = dynamic_cast<QObject*>(observer);
        if (object && object->objectName() == objectName)
            return observer->loadValue(key);
    }
    return QVariant();
}

// Order and repeats are kept, so a position in the result is also the position in the reports. An
// entry without "=" stays whole.
QStringList idsOf(const QStringList& reports)
{
    QStringList ids;
    for (const QString& entry : reports)
        ids << entry.section('=', 0, 0);
    return ids;
}

// These are globals because a Qt message handler is a plain function pointer and can carry no
// state of its own.
QStringList gMessages;
// Called with each captured message as it is logged.
std::function<void(const QString&)> gOnMessage;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // The message is stored before the callback runs, so a callback would already find it in the
    // list.
    gMessages << message;
    if (gOnMessage)
        gOnMessage(message);
}

// What action logs, captured instead of printed.
QStringList messagesOf(const std::function<void()>& action)
{
    // The list is shared, so calls must not be nested: an inner call would clear what the outer
    // one had gathered so far.
    gMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    // A QVERIFY that fails inside the action returns from the action only, so the previous handler
    // is still put back afterwards.
    action();
    qInstallMessageHandler(previous);
    // The exchange hands the list over and leaves the global empty for the next capture.
    return std::exchange(gMessages, {});
}

// Who hears a strip's report, in the order the report reaches them, as the
// strip's own account of its connections lists them: "device", "band" or
// "cross-link" (a handler of the window), repeats merged.
QStringList reportListeners(QWidget* strip, const QString& bandName)
{
    QStringList listeners;
    bool ofTheReport = false;
    // QObject::dumpObjectInfo() logs each signal as a heading with its receivers on the lines
    // below it. The loop therefore keeps a flag that says whether the current heading is the
    // report signal, and reads receivers only while it is set.
    for (const QString& line : messagesOf([strip] { strip->dumpObjectInfo(); })) {
        const QString text = line.trimmed();
        if (text.startsWith("signal:") || text.startsWith("SIGNALS IN")) {
            // The leading space makes the whole signal name match, so a longer name that merely
            // ends in attributeChanged is not taken for it. The heading of the incoming signals
            // clears the flag as well.
            ofTheReport = text.endsWith(" attributeChanged(QString,QString,QString)");
            continue;
        }
        if (!ofTheReport)
            continue;
        // A handler without a named receiver is listed as a functor, which is how a cross-link is
        // known. A line such as "--> SomeClass::FieldInput slot" has the receiver as its second
        // word, and the part after "::" is the object name to compare with the band. A receiver
        // that fits no kind stays in the list as its raw text, so the comparison fails and shows
        // it.
        QString listener = text;
        if (text.startsWith("<functor"))
            listener = "cross-link";
        else if (text.startsWith("--> DeviceR74::"))
            listener = "device";
        else if (text.section(' ', 1, 1).section("::", 1) == bandName)
            listener = "band";
        // Only neighbours are merged: device, device, band becomes device, band, but device, band,
        // device keeps three entries, so a listener connected in the wrong order still shows.
        if (listeners.isEmpty() || listeners.last() != listener)
            listeners << listener;
    }
    return listeners;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share the window, the link and
// the simulated device. A case therefore inherits the page, values and counters of the ones before
// it. Those that count writes reset the link first, and those that change the page or a shared
// setting mostly put it back at the end.
class TestR74CrossLinks : public QObject
{
    Q_OBJECT

private:
    // Holds both ends of the connection: the counting link on which the window's writes are seen,
    // and the simulated R74, whose parameters can be read and which can be made to report.
    R74Connection mR74;
    // Null until initTestCase() has connected; the cases use it without a check.
    MainWindow_R74* mWindow = nullptr;

    CountingTransport& link() { return mR74.link(); }

    // Waits until count reports (heartbeats aside) were written since the last reset.
    bool waitForWritten(int count)
    {
        // The condition is "at least count", so more reports may already be there when this
        // returns. It gives false once the long timeout has passed.
        return QTest::qWaitFor([this, count] { return written(link()).size() >= count; }, R74Connection::kLong);
    }

    // What was written before a marker sent now: the Sender keeps the order,
    // so once the marker is out, everything queued before it is too.
    QStringList writtenBeforeMarker()
    {
        // The marker is one more write of 0x2103, recognised by its count going up, so earlier
        // writes of the same id do not end the wait too soon. It is sent through the device's slot
        // directly, without a strip, so no band or cross-link adds reports of its own.
        const int markers = link().writes(0x2103);
        mWindow->device().in_fieldInput_attributeChanged("Input_IN1", "48V", "0");
        // On a timeout the list holds a text that is no report, so an exact comparison fails with
        // a readable reason.
        if (!QTest::qWaitFor([this, markers] { return link().writes(0x2103) > markers; }, R74Connection::kLong))
            return { "no marker" };
        const QStringList all = written(link());
        // The last 0x2103 is the marker, and it is cut off together with whatever follows it. With
        // ids 0x4602, 0x4606, 0x2103 the index is 2 and the first two reports are returned. An
        // earlier 0x2103 written by the action under test would stay in the list.
        return all.mid(0, idsOf(all).lastIndexOf("0x2103"));
    }

    bool waitForReportsHandled() { return mR74.reportsHandled(*mWindow); }

    // The same once the device's whole state, its answer to the page's
    // "NeedSync", is in (the link reset before the page was shown).
    bool waitForDeviceState() { return mR74.needSyncWritten() && waitForReportsHandled(); }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
        QVERIFY(mR74.setUp());
        // Stored settings and workspace files have to go before the window connects, because a
        // page loads them when it is shown. Values left by an earlier run would spoil the cases
        // that expect a fresh page's defaults.
        QSettings().remove("R74");
        QDir("Workspace").removeRecursively();
        // Mode 2 has to bring up the Live page; the first case checks this before anything else.
        mWindow = mR74.connectInMode(2);
        QVERIFY(mWindow);
        QVERIFY(mR74.needSyncWritten());
    }

    void cleanupTestCase()
    {
        QVERIFY(mR74.tearDown());
        // The HID link and the updater's worker outlive a single window, so they are stopped here,
        // after the simulated connection has been taken down.
        HidLink::instance().exit();
        UpdaterWorkerThread::shutdown();
    }

    // ---- Set-up -----------------------------------------------------------------

    void aFreshLivePageReachesTheDevice()
    {
        QCOMPARE(mWindow->mode(), int(MainWindow_R74::PageLive));
        // Writes reach the simulated device with a delay, so the first value is polled for. The
        // optional is compared as a whole, so a parameter that was never written fails just like
        // one with a wrong value.
        QTRY_COMPARE_WITH_TIMEOUT(mR74.sim().parameter(0, 0x2104), std::optional<int>(26), R74Connection::kLong);
        QCOMPARE(mR74.sim().parameter(0, 0x2204), std::optional<int>(26));
        // At least one write is asked for, not exactly one, since what counts is that the setting
        // reached the link at all.
        for (int source : { 0x5102, 0x5302, 0x5502, 0x5702, 0x6402, 0x6202 })
            QVERIFY2(link().writes(source) >= 1, qPrintable(QString::number(source, 16)));
        QVERIFY(link().writes(0x6303) >= 1);
        // A write on either of the two ids is enough, hence the sum.
        QVERIFY(link().writes(0x3101) + link().writes(0x3201) >= 1);
    }

    // The device's whole state, which answers the page's first load, leaves
    // IN 1 and IN 2 centred: in the workspace, in the mixer strip that pans
    // them and in the device, which keeps each at half unity on both sides
    // of every mix that shows them (Mix A to C) and at 0 in Mix D and E.
    void theDeviceStateLeavesTheLiveInputsCentred()
    {
        QVERIFY(waitForDeviceState());
        // 100 is the centre of the balance. The same value is checked in the workspace, on the
        // mixer strip and, through the mix values it leads to, in the device.
        for (const QString input : { "Input_IN1", "Input_IN2" })
            QCOMPARE(stored(*mWindow, MainWindow_R74::PageLive, input, "Balance").toInt(), 100);
        auto* mixer = qobject_cast<MixerS1M3*>(strip(*mWindow, "PageLive", "Mixer_IN12"));
        QVERIFY(mixer);
        QCOMPARE(mixer->balanceLeft(), 100);
        QCOMPARE(mixer->balanceRight(), 100);
        // Each entry is a bus, the high byte of the id, and the value expected there. 16777216 is
        // 2 to the power of 24, half of the unity value 33554432. The six buses 0x31 to 0x36 are
        // the two sides of Mix A to C; the four with 0 belong to Mix D and E.
        const QList<QPair<int, int>> busValues { { 0x31, 16777216 }, { 0x32, 16777216 }, { 0x33, 16777216 },
            { 0x34, 16777216 }, { 0x35, 16777216 }, { 0x36, 16777216 }, { 0x37, 0 }, { 0x38, 0 }, { 0x3B, 0 },
            { 0x3C, 0 } };
        for (const auto& [bus, value] : busValues) {
            for (int channel : { 0x09, 0x0A }) {
                // The shift binds tighter than the "or", so bus 0x31 and channel 0x09 give 0x3109.
                // The id is printed on failure because the value alone would not tell which of the
                // twenty crosspoints is wrong.
                const int id = bus << 8 | channel;
                QVERIFY2(mR74.sim().parameter(0, id) == std::optional<int>(value), qPrintable(QString::number(id, 16)));
            }
        }
    }

    // The balance the device reports belongs to the Live page: on another
    // page it reaches neither the device's mixes nor that page's workspace,
    // and the Live mixer strip keeps its own.
    void deviceBalanceOffTheLivePageChangesNothing_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("input");
        // The id has to belong to the input of its row: 0x210B carries the balance of IN 1 and
        // 0x220B that of IN 2. Both rows show a page other than Live.
        QTest::newRow("IN 1 on the Pro page") << int(MainWindow_R74::PageProf) << 0x210B << "Input_IN1";
        QTest::newRow("IN 2 on the Easy page") << int(MainWindow_R74::PageTyro) << 0x220B << "Input_IN2";
    }
    void deviceBalanceOffTheLivePageChangesNothing()
    {
        QFETCH(int, page);
        QFETCH(int, id);
        QFETCH(QString, input);
        link().reset();
        mWindow->setPage(page);
        QVERIFY(waitForDeviceState());
        // The link is reset a second time so that the writes caused by showing the page are not
        // taken for an answer to the balance report.
        link().reset();
        // 40 differs from the centred 100 that the strip holds, so a report that leaked through to
        // it would be seen in the checks below.
        QCOMPARE(mR74.sim().reportParameter(0, unsigned(id), 40), SimulatedR74::Report::Sent);
        // The report must have been handled before the marker is sent; otherwise a write it caused
        // could be queued behind the marker and be missed.
        QVERIFY(waitForReportsHandled());
        const QStringList ids = idsOf(writtenBeforeMarker());
        // The ids of the mix crosspoints begin with 0x3, so none of them may have been written.
        QVERIFY2(std::none_of(ids.begin(), ids.end(), [](const QString& written) { return written.startsWith("0x3"); }),
            qPrintable(ids.join(' ')));
        QVERIFY(!stored(*mWindow, page, input, "Balance").isValid());
        auto* mixer = qobject_cast<MixerS1M3*>(strip(*mWindow, "PageLive", "Mixer_IN12"));
        QCOMPARE(mixer->balanceLeft(), 100);
        QCOMPARE(mixer->balanceRight(), 100);

        // The device goes back to 100 before Live is shown again. Its whole state is read in at
        // that point, and a left-over 40 would move the Live input and its mixer strip off centre
        // for the cases that follow.
        QCOMPARE(mR74.sim().reportParameter(0, unsigned(id), 100), SimulatedR74::Report::Sent);
        link().reset();
        mWindow->setPage(MainWindow_R74::PageLive);
        QVERIFY(waitForDeviceState());
    }

    void bandsHoldTheirStrips_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QStringList>("strips");
        QTest::addColumn<bool>("hideable");
        const QStringList inputs { "Input_IN1", "Input_IN2", "Input_AUX", "Input_BT", "Input_OTGIN" };
        const QStringList loopbacks { "Loopback_LB12", "Loopback_LB34", "Loopback_LB56", "Loopback_LB78" };
        const QStringList mixers { "Mixer_IN12", "Mixer_AUX", "Mixer_BT", "Mixer_OTGIN", "Mixer_PB12", "Mixer_PB34",
            "Mixer_PB56", "Mixer_PB78", "Mixer_PB910" };
        QStringList liveMixers = mixers;
        // Position 4 is right behind Mixer_OTGIN and before Mixer_PB12. The effect return exists
        // only in the Live mixer, so the Pro row uses the list without it.
        liveMixers.insert(4, "Mixer_FX");
        QTest::newRow("Mobile input") << "PageMble" << "FieldInput" << (inputs + QStringList { "Input_PB12" })
                                      << false;
        QTest::newRow("Mobile effect") << "PageMble" << "FieldEffect" << QStringList { "Effect_NC", "Effect_Compressor", "Effect_Reverb" }
                                       << false;
        QTest::newRow("Mobile output") << "PageMble" << "FieldOutput"
                                       << QStringList { "Output_HP", "Output_OTGOUT", "Output_LB12" } << false;
        QTest::newRow("Live input") << "PageLive" << "FieldInput" << inputs << false;
        // Of all the bands, only the two mixers are expected to show their addition control, as
        // this row and the Pro mixer's say with true.
        QTest::newRow("Live mixer") << "PageLive" << "FieldMixer" << liveMixers << true;
        QTest::newRow("Live effect") << "PageLive" << "FieldEffect" << QStringList { "Effect_Integration" } << false;
        QTest::newRow("Live loopback") << "PageLive" << "FieldLoopback" << loopbacks << false;
        QTest::newRow("Live output") << "PageLive" << "FieldOutput" << QStringList { "Output_HP", "Output_OTGOUT" }
                                     << false;
        QTest::newRow("Easy top") << "PageTyro" << "FieldTop"
                                  << (inputs + QStringList { "Mixer_PB12", "Mixer_PB34" }) << false;
        QTest::newRow("Easy bottom") << "PageTyro" << "FieldBottom"
                                     << QStringList { "ConfigMenuTyro", "Effect", "Loopback_LB12", "Output_HP",
                                            "Output_OTGOUT" }
                                     << false;
        QTest::newRow("Pro input") << "PageProf" << "FieldInput" << inputs << false;
        QTest::newRow("Pro mixer") << "PageProf" << "FieldMixer" << mixers << true;
        QTest::newRow("Pro loopback") << "PageProf" << "FieldLoopback" << loopbacks << false;
        QTest::newRow("Pro output") << "PageProf" << "FieldOutput" << QStringList { "Output_HP", "Output_OTGOUT" }
                                    << false;
    }
    void bandsHoldTheirStrips()
    {
        QFETCH(QString, page);
        QFETCH(QString, band);
        QFETCH(QStringList, strips);
        QFETCH(bool, hideable);
        // The leading "::" is needed because the local variable of the same name hides the helper
        // function; the other cases that fetch a "strip" or "band" column do the same.
        StripBandCore* panel = ::band(*mWindow, page, band);
        QVERIFY(panel);
        QStringList names;
        for (const StripRecord* record : panel->records())
            names << record->strip->objectName();
        // The lists are compared in order, so a strip in the wrong place fails just like a missing
        // one.
        QCOMPARE(names, strips);
        QCOMPARE(panel->isAdditionVisible(), hideable);
        QCOMPARE(panel->isBorderVisible(), false);
    }

    void mixesShowTheirDefaultStrips_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("mix");
        QTest::addColumn<QStringList>("shown");
        const QStringList all { "IN", "AUX", "BT", "OTG IN", "Playback 1/2", "Playback 3/4", "Playback 5/6",
            "Playback 7/8", "Playback 9/10" };
        // FX goes behind "OTG IN" as in the band itself. Mix B is then the same list without "OTG
        // IN", and Mix D and E start empty.
        QStringList live = all;
        live.insert(4, "FX");
        QStringList liveB = live;
        liveB.removeAll("OTG IN");
        QStringList proB = all;
        proB.removeAll("OTG IN");
        const QStringList mixC { "IN", "AUX", "BT" };
        QTest::newRow("Live A") << "PageLive" << "MixA" << live;
        QTest::newRow("Live B") << "PageLive" << "MixB" << liveB;
        QTest::newRow("Live C") << "PageLive" << "MixC" << mixC;
        QTest::newRow("Live D") << "PageLive" << "MixD" << QStringList();
        QTest::newRow("Live E") << "PageLive" << "MixE" << QStringList();
        QTest::newRow("Pro A") << "PageProf" << "MixA" << all;
        QTest::newRow("Pro B") << "PageProf" << "MixB" << proB;
        QTest::newRow("Pro C") << "PageProf" << "MixC" << mixC;
    }
    void mixesShowTheirDefaultStrips()
    {
        QFETCH(QString, page);
        QFETCH(QString, mix);
        QFETCH(QStringList, shown);
        // This asks for the concrete mixer type, as the defaults per mix are read from it. The mix
        // is passed as a key, so it need not be the one on show.
        auto* mixer = band<FieldMixerS1M1>(*mWindow, page, "FieldMixer");
        QVERIFY(mixer);
        QCOMPARE(mixer->visibleListDefault(mix), shown);
    }

    void sourceMenusOfferThePagesMixes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QStringList>("mixes");
        const QStringList live { "Mix A", "Mix B", "Mix C", "Mix D", "Mix E" };
        const QStringList pro { "Mix A", "Mix B", "Mix C" };
        QTest::newRow("Live loopback") << "PageLive" << "Loopback_LB56"
                                       << QStringList { "Mixer", "Input", "Playback", "Effect" } << live;
        QTest::newRow("Live output") << "PageLive" << "Output_OTGOUT"
                                     << QStringList { "Mixer", "Input", "Playback", "Effect" } << live;
        QTest::newRow("Pro loopback") << "PageProf" << "Loopback_LB12" << QStringList { "Mixer", "Input", "Playback" }
                                      << pro;
        QTest::newRow("Pro output") << "PageProf" << "Output_HP" << QStringList { "Mixer", "Input", "Playback" }
                                    << pro;
    }
    void sourceMenusOfferThePagesMixes()
    {
        QFETCH(QString, page);
        QFETCH(QString, strip);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, mixes);
        auto* selector = ::strip(*mWindow, page, strip)->findChild<ToolButtonS1M1*>("widgetToolButton");
        QVERIFY(selector);
        QStringList titles;
        QStringList items;
        // The titles are collected from the top level of the menu, and only the "Mixer" entry is
        // opened for its items. An action without a submenu gives a null menu, hence the second
        // test. Both lists must match in order.
        for (QAction* entry : selector->menu()->actions()) {
            titles << entry->text();
            if (entry->text() == "Mixer" && entry->menu())
                for (QAction* item : entry->menu()->actions())
                    items << item->text();
        }
        QCOMPARE(titles, menus);
        QCOMPARE(items, mixes);
    }

    void observerListsGoBandThenStrips()
    {
        // The first three observers are left out of the comparison; from the fourth on, each band
        // is directly followed by its strips in the order they stand in it.
        QCOMPARE(observerNames(mWindow->observerList(MainWindow_R74::PageLive)).mid(3),
            (QStringList { "FieldInput", "Input_IN1", "Input_IN2", "Input_AUX", "Input_BT", "Input_OTGIN",
                "FieldMixer", "Mixer_IN12", "Mixer_AUX", "Mixer_BT", "Mixer_OTGIN", "Mixer_FX", "Mixer_PB12",
                "Mixer_PB34", "Mixer_PB56", "Mixer_PB78", "Mixer_PB910", "FieldEffect", "Effect_Integration",
                "FieldLoopback", "Loopback_LB12", "Loopback_LB34", "Loopback_LB56", "Loopback_LB78", "FieldOutput",
                "Output_HP", "Output_OTGOUT", "ConfigMenuLive",
                // Joins when the page is shown.
                "Compressor" }));
        const QStringList mobile = observerNames(mWindow->observerList(MainWindow_R74::PageMble));
        // The Mobile page's compressor strip is in the band but not among the observers, so the
        // first strip behind FieldEffect is Effect_NC.
        QVERIFY(!mobile.contains("Effect_Compressor"));
        // Adding 1 to the position of the band demands that the strip comes directly after it. If
        // both names were missing the comparison would be 0 against -1 and fail.
        QCOMPARE(mobile.indexOf("FieldEffect") + 1, mobile.indexOf("Effect_NC"));
        QCOMPARE(mobile.indexOf("FieldOutput") + 1, mobile.indexOf("Output_HP"));
    }

    // A strip's report reaches the device first, then its band, then the
    // window's cross-links, which so see what the device was sent and what
    // the band made of it.
    void reportsReachTheDeviceThenTheBandThenTheCrossLinks_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QStringList>("listeners");
        const QStringList all { "device", "band", "cross-link" };
        QTest::newRow("Mobile Recording") << "PageMble" << "FieldOutput" << "Output_LB12" << all;
        // This strip has no device listener, yet its gain gets to the device: the cross-link
        // relays it, as the relay case shows with 0x5303 and 0x5403.
        QTest::newRow("Mobile Playback 1/2") << "PageMble" << "FieldInput" << "Input_PB12"
                                             << QStringList { "band", "cross-link" };
        QTest::newRow("Mobile compressor") << "PageMble" << "FieldEffect" << "Effect_Compressor" << all;
        QTest::newRow("Live IN 1") << "PageLive" << "FieldInput" << "Input_IN1" << all;
        // No window handler listens to this strip, nor to the Pro input in the last row, so the
        // list ends with the band.
        QTest::newRow("Live mixer") << "PageLive" << "FieldMixer" << "Mixer_AUX" << QStringList { "device", "band" };
        QTest::newRow("Live effect") << "PageLive" << "FieldEffect" << "Effect_Integration" << all;
        QTest::newRow("Live loopback") << "PageLive" << "FieldLoopback" << "Loopback_LB34" << all;
        QTest::newRow("Easy playback") << "PageTyro" << "FieldTop" << "Mixer_PB12" << all;
        QTest::newRow("Easy effect") << "PageTyro" << "FieldBottom" << "Effect" << all;
        QTest::newRow("Easy presets") << "PageTyro" << "FieldBottom" << "ConfigMenuTyro" << all;
        QTest::newRow("Pro headphone") << "PageProf" << "FieldOutput" << "Output_HP" << all;
        QTest::newRow("Pro input") << "PageProf" << "FieldInput" << "Input_AUX" << QStringList { "device", "band" };
    }
    void reportsReachTheDeviceThenTheBandThenTheCrossLinks()
    {
        QFETCH(QString, page);
        QFETCH(QString, band);
        QFETCH(QString, strip);
        QWidget* widget = ::strip(*mWindow, page, strip);
        QVERIFY(widget);
        QTEST(reportListeners(widget, band), "listeners");
    }

    // Handlers that record into one list: when the device slot sends the
    // headphone gain, the equaliser's fader has not yet moved; the cross-link
    // moves it afterwards.
    void theDeviceTakesAReportBeforeTheCrossLink()
    {
        QWidget* equalizer = topLevel("EQ_HP");
        QVERIFY(equalizer);
        auto* fader = equalizer->findChild<VSliderS1M2*>("slider_2");
        QWidget* headphone = strip(*mWindow, "PageProf", "Output_HP");
        QVERIFY(fader && headphone);
        // Puts the fader on a known value first, so that the later reading can tell "not moved
        // yet" from "moved to -25".
        report(headphone, "Output_HP", "GAINLeft", "-40");
        QCOMPARE(fader->value(), -40.0f);

        QStringList calls;
        // The device logs each frame it sends while its debug flag is set.
        gOnMessage = [&calls, fader](const QString& line) {
            // Only logged frames with this beginning count. Their bytes are set apart by two
            // spaces, so sections 6 and 7 are the seventh and eighth byte, here "63  03" for id
            // 0x6303. The fader is read inside the log call, which is the very moment the device
            // sends.
            if (line.startsWith("00  22  33"))
                calls << QStringLiteral("device %1, fader %2").arg(line.section("  ", 6, 7)).arg(fader->value());
        };
        mWindow->device().setDebugFlag(true);
        // The callback is called only while messagesOf() has its handler installed, so the report
        // has to be made inside it. The returned messages are not needed.
        messagesOf([&] { report(headphone, "Output_HP", "GAINLeft", "-25"); });
        mWindow->device().setDebugFlag(false);
        // The callback holds references to local variables of this case, so it must be cleared
        // before they go out of scope.
        gOnMessage = nullptr;
        calls << QStringLiteral("after the report, fader %1").arg(fader->value());
        QCOMPARE(calls, (QStringList { "device 63  03, fader -40", "after the report, fader -25" }));
    }

    void aFreshProPageLinksAllButTheInputPair()
    {
        mWindow->setPage(MainWindow_R74::PageProf);
        StripBandCore* mixer = band(*mWindow, "PageProf", "FieldMixer");
        QCOMPARE(mixer->records().size(), 9);
        // The Link button is bright while linked and dim while not.
        const auto linkStyle = [](const StripRecord* record) {
            return record->strip->findChild<QPushButton*>("pushButtonLink")->styleSheet();
        };
        // The first record is the pair IN 1/2, the one strip expected to be unlinked. Its style
        // serves as the reference, so no colour has to be written down here: the other eight must
        // look alike and differ from it.
        const QString unlinked = linkStyle(mixer->records().first());
        for (const StripRecord* record : mixer->records().mid(1)) {
            QCOMPARE(linkStyle(record), linkStyle(mixer->records().at(1)));
            QVERIFY(linkStyle(record) != unlinked);
        }
        // Puts the window back on the page it showed before this case.
        mWindow->setPage(MainWindow_R74::PageLive);
    }

    // ---- Cross-links on other widgets ---------------------------------------------

    void rightClickingEqShowsAndHidesTheEqualiser()
    {
        QWidget* equalizer = topLevel("EQ_IN2");
        QVERIFY(equalizer);
        // The same "Show" report toggles the window, so the sequence below only makes sense if it
        // starts hidden.
        QVERIFY(!equalizer->isVisible());
        QWidget* in2 = strip(*mWindow, "PageLive", "Input_IN2");
        report(in2, "Input_IN2", "EQ", "Show");
        QVERIFY(equalizer->isVisible());
        report(in2, "Input_IN2", "EQ", "Show");
        QVERIFY(!equalizer->isVisible());
    }

    void balanceReachesTheStereoMixerStrip_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("reapplied");
        // A side of -1 is not checked. IN 1 sets the left balance of the stereo strip and IN 2 the
        // right. "BalanceLoad" only moves the strip, while "Balance" also sends the mix values
        // again, which is what the last column tells.
        QTest::newRow("IN 1 loaded") << "Input_IN1" << "BalanceLoad" << "150" << 150 << -1 << false;
        QTest::newRow("IN 2 loaded") << "Input_IN2" << "BalanceLoad" << "40" << -1 << 40 << false;
        QTest::newRow("IN 1 moved") << "Input_IN1" << "Balance" << "60" << 60 << -1 << true;
        // Text that is no number is taken as 0 and still applied, so the left side ends at 0 and
        // nothing is sent.
        QTest::newRow("no number") << "Input_IN1" << "BalanceLoad" << "left" << 0 << -1 << false;
    }
    void balanceReachesTheStereoMixerStrip()
    {
        QFETCH(QString, input);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(bool, reapplied);
        auto* mixer = qobject_cast<MixerS1M3*>(strip(*mWindow, "PageLive", "Mixer_IN12"));
        QVERIFY(mixer);
        // Called for its wait only: whatever earlier cases still had in the queue is out before
        // the link is reset, so it cannot be counted for this row.
        writtenBeforeMarker();
        link().reset();
        report(strip(*mWindow, "PageLive", input), input, attribute, value);
        if (left >= 0)
            QCOMPARE(mixer->balanceLeft(), left);
        if (right >= 0)
            QCOMPARE(mixer->balanceRight(), right);
        const QStringList ids = idsOf(writtenBeforeMarker());
        const bool mixerFrames = std::any_of(ids.begin(), ids.end(), [](const QString& id) { return id.startsWith("0x3"); });
        QVERIFY2(mixerFrames == reapplied, qPrintable(ids.join(' ')));
    }

    void sourceColourFollowsTheMix_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("colour");
        QTest::newRow("Live loopback Mix A") << "PageLive" << "Loopback_LB12" << "Mix A" << "rgb(67, 207, 124)";
        QTest::newRow("Live loopback IN 1") << "PageLive" << "Loopback_LB12" << "IN 1" << "rgb(216, 216, 216)";
        QTest::newRow("Live output Mix E") << "PageLive" << "Output_HP" << "Mix E" << "rgb(194, 103, 230)";
        QTest::newRow("Pro loopback Mix B") << "PageProf" << "Loopback_LB78" << "Mix B" << "rgb(0, 170, 255)";
        // The Pro page has no Mix D, so the name gets the same neutral grey as a source that is no
        // mix, such as IN 1 on the Live page.
        QTest::newRow("Pro output, no Mix D") << "PageProf" << "Output_OTGOUT" << "Mix D" << "rgb(216, 216, 216)";
        QTest::newRow("Pro headphone Mix C") << "PageProf" << "Output_HP" << "Mix C" << "rgb(255, 235, 59)";
    }
    void sourceColourFollowsTheMix()
    {
        QFETCH(QString, page);
        QFETCH(QString, strip);
        QFETCH(QString, source);
        QFETCH(QString, colour);
        QWidget* widget = ::strip(*mWindow, page, strip);
        // The strip reports the source without its selector being operated, so the colour must
        // come from a listener of the report.
        report(widget, strip, "AudioSource", source);
        QVERIFY2(selectorStyle(widget).contains(colour), qPrintable(selectorStyle(widget)));
    }

    void onlyTheLeftHeadphoneGainMovesTheEqualisersFader()
    {
        QWidget* equalizer = topLevel("EQ_HP");
        QVERIFY(equalizer);
        auto* fader = equalizer->findChild<VSliderS1M2*>("slider_2");
        QVERIFY(fader);
        QWidget* headphone = strip(*mWindow, "PageProf", "Output_HP");
        report(headphone, "Output_HP", "GAINLeft", "-20");
        QCOMPARE(fader->value(), -20.0f);
        // -30 differs from the -20 already set, so a fader that also followed the right channel
        // would be caught.
        report(headphone, "Output_HP", "GAINRight", "-30");
        QCOMPARE(fader->value(), -20.0f);
    }

    // ---- Relays to the device -----------------------------------------------------

    void relaysReachTheDevice_data()
    {
        // The strip that sends and the name it reports under are separate columns because the Easy
        // page's "Effect" strip speaks for two effects. A frame with "=" is compared with its
        // value, one without by id alone; a row must keep to one form, as only its first frame is
        // looked at to choose.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("Mobile Playback 1/2") << "PageMble" << "Input_PB12" << "Input_PB12" << "GAIN" << "-20"
                                             << QStringList { "0x5303=-20", "0x5403=-20" };
        QTest::newRow("Mobile Recording left") << "PageMble" << "Output_LB12" << "Output_LB12" << "GAINLeft" << "-7"
                                               << QStringList { "0x5103=-7" };
        QTest::newRow("Mobile Recording right") << "PageMble" << "Output_LB12" << "Output_LB12" << "GAINRight"
                                                << "-8" << QStringList { "0x5203=-8" };
        QTest::newRow("Mobile compressor on") << "PageMble" << "Effect_Compressor" << "Effect_Compressor" << "Bypass"
                                              << "0" << QStringList { "0x4601=0" };
        QTest::newRow("Mobile compressor bypassed") << "PageMble" << "Effect_Compressor" << "Effect_Compressor"
                                                    << "Bypass" << "1" << QStringList { "0x4601=1" };
        QTest::newRow("Live compressor threshold") << "PageLive" << "Effect_Integration" << "Effect_Integration"
                                                   << "Threshold" << "-20" << QStringList { "0x4602=-20" };
        // One report fans out to three crosspoints with the same value, in this order.
        QTest::newRow("Easy playback crosspoint") << "PageTyro" << "Mixer_PB34" << "Mixer_PB34" << "GainMRCR"
                                                  << "1234567"
                                                  << QStringList { "0x3204=1234567", "0x3404=1234567",
                                                         "0x3604=1234567" };
        QTest::newRow("Easy preset load") << "PageTyro" << "ConfigMenuTyro" << "ConfigMenuTyro" << "Load" << "User2"
                                          << QStringList { "0x1112=1" };
        QTest::newRow("Easy noise reduction") << "PageTyro" << "Effect" << "Effect_NC" << "NCType" << "NC1"
                                              << QStringList { "0x4407=15" };
        QTest::newRow("Easy reverb off") << "PageTyro" << "Effect" << "Effect_Reverb" << "ReverbType" << "OFF"
                                         << QStringList { "0x440B=1" };
        QTest::newRow("Easy reverb studio") << "PageTyro" << "Effect" << "Effect_Reverb" << "ReverbType" << "STU"
                                            << QStringList { "0x440B=2" };
        QTest::newRow("Easy reverb live") << "PageTyro" << "Effect" << "Effect_Reverb" << "ReverbType" << "LIVE"
                                          << QStringList { "0x440B=3" };
        QTest::newRow("Easy dry/wet") << "PageTyro" << "Effect" << "Effect_Reverb" << "DryWet" << "40"
                                      << QStringList { "0x4408=40" };
        // The lowest position, -90, is not passed on as a level: both loopback channels get 0.
        QTest::newRow("Easy loopback muted") << "PageTyro" << "Loopback_LB12" << "Loopback_LB12" << "GAIN" << "-90"
                                             << QStringList { "0x5103=0", "0x5203=0" };
        // Both headphone channels must be written, but the values they get are left open.
        QTest::newRow("Easy headphone") << "PageTyro" << "Output_HP" << "Output_HP" << "GAIN" << "-12"
                                        << QStringList { "0x6303", "0x6403" };
    }
    void relaysReachTheDevice()
    {
        QFETCH(QString, page);
        QFETCH(QString, strip);
        QFETCH(QString, objectName);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(QStringList, frames);
        writtenBeforeMarker();
        link().reset();
        // The pages of most rows are not on show at this point. Their relays must work all the
        // same, since the report comes from the strip itself.
        report(::strip(*mWindow, page, strip), objectName, attribute, value);
        QVERIFY(waitForWritten(frames.size()));
        // Only as many reports as the row names are compared, from the start and in order; later
        // ones are ignored.
        const QStringList sent = written(link()).mid(0, frames.size());
        if (frames.first().contains('='))
            QCOMPARE(sent, frames);
        else
            QCOMPARE(idsOf(sent), frames);
    }

    // The Easy page's fresh workspace sends its effect column's words as the
    // device knows them ("OFF" is its reverb "Bypass"), each once, and
    // nothing is refused on the way.
    void enteringTheEasyPageSendsTheEffectsAsTheDeviceKnowsThem()
    {
        // Starting from a settled Live page makes the next step a real page change, and the reset
        // after it leaves only the Easy page's own writes to be counted.
        mWindow->setPage(MainWindow_R74::PageLive);
        QVERIFY(waitForDeviceState());
        link().reset();
        const QStringList messages = messagesOf([this] {
            mWindow->setPage(MainWindow_R74::PageTyro);
            QVERIFY(waitForDeviceState());
        });
        // A value the device does not know is logged with this wording, so capturing the messages
        // shows a refusal that no write would reveal.
        const QStringList refused = messages.filter("is not a value of");
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
        const QStringList sent = written(link());
        // Comparing with a list of one entry checks the value and also that the id was written
        // only once.
        QCOMPARE(sent.filter(QRegularExpression("^0x440B=")), QStringList { "0x440B=1" });
        QCOMPARE(sent.filter(QRegularExpression("^0x4407=")), QStringList { "0x4407=0" });
        QCOMPARE(sent.filter(QRegularExpression("^0x4408=")), QStringList { "0x4408=0" });
        link().reset();
        mWindow->setPage(MainWindow_R74::PageLive);
        QVERIFY(waitForDeviceState());
    }

    // Under automatic gain a threshold moved on a compressor module or on the
    // dialog reaches the device once, followed by the recalculated make-up
    // gain, however the dialog mirrors it back onto the modules.
    void compressorThresholdReachesTheDeviceOnce_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("Live panel") << "PageLive" << "Effect_Integration" << "dialThreshold"
                                    << QStringList { "0x4602=-29", "0x4606=13" };
        QTest::newRow("Mobile module") << "PageMble" << "Effect_Compressor" << "dialThreshold"
                                       << QStringList { "0x4602=-29", "0x4606=13" };
        // From the dialog the recalculated gain goes out before the threshold, the reverse of the
        // two module rows, and the comparison minds the order. The page is empty because the
        // dialog belongs to none; it is then the owner of the knob itself.
        QTest::newRow("dialog") << QString() << "Compressor" << "Threshold" << QStringList { "0x4606=13", "0x4602=-29" };
    }
    void compressorThresholdReachesTheDeviceOnce()
    {
        QFETCH(QString, page);
        QFETCH(QString, owner);
        QFETCH(QString, knob);
        QFETCH(QStringList, frames);
        auto* compressor = mWindow->findChild<CompressorS1M1*>("Compressor");
        QVERIFY(compressor);
        // Automatic gain at threshold -30 and ratio 4 gives 14 dB.
        compressor->setRatio(4, true);
        compressor->setGainAuto(true, true);
        compressor->setThreshold(-30, true);
        QWidget* knobOwner = page.isEmpty() ? compressor : strip(*mWindow, page, owner);
        QVERIFY(knobOwner);
        const QList<DialBase*> dials = knobOwner->findChildren<DialBase*>(knob);
        // Exactly one dial may carry the name, otherwise the key press could go to the wrong one.
        QCOMPARE(dials.size(), 1);
        // The ratio, gain and threshold set above have to be written out before the reset, or they
        // would show up among the expected frames.
        writtenBeforeMarker();
        link().reset();
        // One key press raises the threshold by one step, from -30 to -29, and the automatic gain
        // falls from 14 to 13.
        QTest::keyClick(dials.first(), Qt::Key_Up);
        // The whole list is compared, so a threshold echoed by the mirrored modules would appear
        // as an extra frame and fail the row.
        QCOMPARE(writtenBeforeMarker(), frames);
        // The dialog is shared by all rows and pages, so automatic gain is switched off again.
        compressor->setGainAuto(false, true);
    }

    void easyProfessionalShowsTheLivePage()
    {
        mWindow->setPage(MainWindow_R74::PageTyro);
        QCOMPARE(mWindow->mode(), int(MainWindow_R74::PageTyro));
        report(strip(*mWindow, "PageTyro", "ConfigMenuTyro"), "ConfigMenuTyro", "Professional", "1");
        QCOMPARE(mWindow->mode(), int(MainWindow_R74::PageLive));
        // The mode number and the page on show are held separately, so both are checked.
        QCOMPARE(mWindow->findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
            QString("PageLive"));
    }

    // ---- Look -----------------------------------------------------------------------

    void pagesLook_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Chinese") << "Chinese";
    }
    void pagesLook()
    {
        // The pictures are made for looking at and compare nothing, so a normal run skips this
        // case.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only when QUORVIX_SCREENSHOT_DIR is set");
        QFETCH(QString, language);
        AppSettingsSubject::instance().setLanguage(language);
        const QList<QPair<int, QString>> pages { { MainWindow_R74::PageMble, "Mobile" },
            { MainWindow_R74::PageLive, "Live" }, { MainWindow_R74::PageTyro, "Easy" },
            { MainWindow_R74::PageProf, "Pro" }, { MainWindow_R74::PageFcty, "Factory" } };
        for (const auto& [mode, name] : pages) {
            // As at authentication: the start page, then the stored language.
            mWindow->setPage(mode);
            // The language is set again after the page change because texts must also follow on a
            // page that is already showing.
            AppSettingsSubject::instance().setLanguage(language);
            // Lets the pending events run, so that layout and texts are up to date when the
            // picture is taken. The files get names such as "r74_Live_Chinese".
            QTest::qWait(0);
            saveScreenshot(mWindow, "r74_" + name + "_" + language);
        }
        AppSettingsSubject::instance().setLanguage("English");
    }
};

// Supplies a main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestR74CrossLinks)
#include "tst_r74crosslinks.moc"
