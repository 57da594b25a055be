// Device reports fed into the R74 window's frame slot, one table of
// (page, identifier, value) -> the widgets that change. Every widget of every
// page and every dialog is watched: those the row names must change, all
// others must stay as they were, and none may report anything back.

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceObserver.h"
#include "editors/EqWidgetItemData.h"
#include "editors/EqualizerPanelS1M1.h"
#include "fields/FieldHeadS1M1.h"
#include "mainwindow/MainWindow_R74.h"
#include "strips/SourceStripBase.h"
#include "update/UpdateManifest.h"
#include "update/UpdaterFirmwareM1.h"
#include "update/UpdaterWorkerThread.h"
#include "widgets/display/MessageBoxWidget5.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "support/SheetHistory.h"
#include "widgets/controls/DialBase.h"
#include "widgets/display/BatteryS1M1.h"
#include "widgets/display/LevelMeter.h"

#include "strips/SourceStrips.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <set>
#include <memory>

namespace {

// The moves of the application's widgets into a new parent while it lives,
// each counted by the widget that moved.
class MoveCounter : public QObject
{
public:
    // A filter on the application object sees events before their receivers do, so widgets need no
    // registration of their own. The counter must be made after the QApplication and counts moves
    // only while it lives.
    MoveCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~MoveCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    // A widget that has not moved since the counter was made gives 0, as value() returns a default
    // for a missing key.
    int movesOf(const QObject* widget) const { return mMoves.value(widget); }

protected:
    // Qt sends ParentChange to the widget that moved, after its parent has changed, so the
    // receiver itself is the key to count under. The result is false in either case: the filter
    // watches and must not swallow the event.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::ParentChange && object->isWidgetType()) {
            // Connected on the first move alone, so one widget gets one connection. Without the
            // removal, a new widget created at the address of a deleted one would start with the
            // old one's count.
            if (!mMoves.contains(object))
                connect(object, &QObject::destroyed, this, [this, object] { mMoves.remove(object); });
            ++mMoves[object];
        }
        return false;
    }

private:
    // Keys serve as addresses and are not dereferenced.
    QHash<const QObject*, int> mMoves;
};

using Page = MainWindow_R74::Page;

// Ordered by the page's number. initTestCase walks it in this order, so a widget listed by several
// pages is named after the first of them.
const std::map<int, QString> kPagePrefix {
    { MainWindow_R74::PageMble, "Mble" },
    { MainWindow_R74::PageLive, "Live" },
    { MainWindow_R74::PageTyro, "Tyro" },
    { MainWindow_R74::PageProf, "Prof" },
};

// What a widget shows, as far as tests can read it without pixels.
QStringList shownState(QWidget* root)
{
    // One line per widget, the root's first and then its descendants in findChildren order. States
    // are compared as whole lists, so a child that is added, removed or moved counts as a change
    // as well as a new value does.
    QStringList state;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        // Visibility is asked relative to the root, so the children of a closed dialog or of a
        // page not on show still tell whether they themselves are hidden.
        QString text = widget->objectName() + (widget->isVisibleTo(root) ? " shown" : " hidden");
        // The casts below are separate tests and not a chain of else branches: a widget that fits
        // several of them adds a part for each.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text += QStringLiteral(" checked=%1").arg(button->isChecked());
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
            text += QStringLiteral(" value=%1").arg(slider->value());
        if (auto* dial = qobject_cast<DialBase*>(widget))
            text += QStringLiteral(" dial=%1").arg(dial->value());
        if (auto* label = qobject_cast<QLabel*>(widget))
            text += " text=" + label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text += " edit=" + edit->text();
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            text += QStringLiteral(" index=%1").arg(combo->currentIndex());
        if (auto* bar = qobject_cast<QProgressBar*>(widget))
            text += QStringLiteral(" progress=%1").arg(bar->value());
        // This is the widget's own sheet. A sheet set on a parent appears in the parent's line and
        // not here.
        if (!widget->styleSheet().isEmpty())
            text += " style=" + widget->styleSheet();
        if (auto* battery = qobject_cast<BatteryS1M1*>(widget))
            text += QStringLiteral(" battery=%1,%2").arg(battery->level()).arg(battery->isCharging());
        // Bars are listed by index, so a report that moves one side of a stereo meter gives
        // another text than one that moves both.
        if (auto* meter = qobject_cast<LevelMeter*>(widget)) {
            for (int bar = 0; bar < meter->barCount(); ++bar)
                text += QStringLiteral(" bar=%1").arg(meter->bar(bar).target());
        }
        state << text;
    }
    return state;
}

// Goes through hidden windows too, which is how dialogs that have not been opened are found. Gives
// null if no top-level widget has the name.
QWidget* topLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            return widget;
    return nullptr;
}

// Searches by type below the top-level widgets. A T that is itself top-level is not found, since
// findChild looks at descendants. The first match wins, so this suits types that exist once.
template <typename T>
T* topLevelChild()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = widget->findChild<T*>())
            return found;
    return nullptr;
}

} // namespace

// One window serves nearly all tests here, and its state carries over from row to row and from
// test to test. A test reads the watched widgets, feeds a report and reads them again, so a value
// that is already shown looks like no reaction. New rows need a value that differs from what the
// rows before them left, or must set a starting value first.
class TestR74FrameDispatch : public QObject
{
    Q_OBJECT

private:
    // Owns the window; the pointers in mTargets do not own their widgets and must not be used once
    // it is reset.
    std::unique_ptr<MainWindow_R74> mWindow;
    // Every watched widget by name: "Live/Input_IN1", "EQ_HP", "Device", ...
    std::map<QString, QWidget*> mTargets;
    // Set by the first showPage. From then on the window's own mode tells which page is loaded.
    bool mPageShown = false;

    // Calls the slot directly instead of going through a device, so what the window changes at
    // once can be read as soon as this returns.
    void feed(int id, int value)
    {
        mWindow->in_mDevice_newFrameReceived(DeviceType1::makeFrame(id, value));
    }

    // Does nothing when the page is already loaded, so the values and loopback sources of earlier
    // rows remain. A real switch loads the page, enables its loopbacks, picks their sources and
    // lets pending events run.
    void showPage(int mode)
    {
        // The window starts in Live mode without having loaded a page.
        if (mWindow->mode() == mode && mPageShown)
            return;
        mWindow->setPage(mode);
        mPageShown = true;
        // The loopback band would enable its shown strips after the load.
        for (const auto& [name, widget] : mTargets) {
            // Walks the loopbacks of all pages but touches just those that are loaded and still
            // disabled. Enabling them here keeps a later enabling from showing up between two
            // snapshots as the effect of a report.
            auto* loopback = qobject_cast<LoopbackBase*>(widget);
            if (loopback && loopback->isLoaded() && !loopback->isStripEnabled())
                loopback->setEnable(true);
        }
        if (mode == MainWindow_R74::PageLive || mode == MainWindow_R74::PageProf)
            chooseLoopbackSources(mode);
        // Lets posted events run now, so they do not land between the two snapshots of the test
        // that follows.
        QTest::qWait(0);
    }

    // The loopbacks listen to known sources: on the Live page IN 1+2, IN 1,
    // Mix C and a source no row reports; on the Pro page only such a source.
    void chooseLoopbackSources(int mode)
    {
        const char* const unused = "Playback 3/4";
        const std::pair<const char*, const char*> sources[] = {
            { "Loopback_LB12", mode == MainWindow_R74::PageLive ? "IN 1+2" : unused },
            { "Loopback_LB34", mode == MainWindow_R74::PageLive ? "IN 1" : unused },
            { "Loopback_LB56", mode == MainWindow_R74::PageLive ? "Mix C" : unused },
            { "Loopback_LB78", unused },
        };
        for (const auto& [name, source] : sources) {
            auto* loopback = qobject_cast<LoopbackBase*>(target(kPagePrefix.at(mode) + "/" + name));
            // A failed check in a helper marks the test as failed but returns from the helper
            // alone; the calling test goes on.
            QVERIFY(loopback);
            // The sources are added before one is chosen, so the choice finds its entry. The last
            // comparison then asks the strip itself which source it took.
            SourceStrips::addSources(*loopback);
            if (!loopback->isStripEnabled())
                loopback->setEnable(true);
            QVERIFY(SourceStrips::chooseSource(loopback, source));
            QCOMPARE(loopback->getAudioSource(), QString(source));
        }
    }

    // The watched widgets of those names; the mixer strips of the Live and
    // Pro pages take part once their builders register them.
    QStringList present(QStringList names) const
    {
        // Names without a watched widget drop out of the expectation instead of failing the row. A
        // misspelt name is dropped the same way, and the row then fails only if that widget does
        // change. The sorting matches that of the actual names.
        names.removeIf([this](const QString& name) { return !target(name); });
        names.sort();
        return names;
    }

    // Uses find because operator[] would insert a null entry, which snapshot and spyOnAll would
    // then dereference. An unknown name gives null.
    QWidget* target(const QString& name) const
    {
        const auto found = mTargets.find(name);
        return found == mTargets.end() ? nullptr : found->second;
    }

    // Null stands for both an unknown name and a widget of another type. A mode missing from
    // kPagePrefix throws from at().
    template <typename T>
    T* strip(int mode, const QString& name) const
    {
        return qobject_cast<T*>(target(kPagePrefix.at(mode) + "/" + name));
    }

    // A page's strip, or a dialog of every page.
    QVariant stored(int mode, const QString& name, const QString& key) const
    {
        // The page's name is tried first, then the bare one: "Compressor" on the Mobile page is
        // looked up as "Mble/Compressor", which no page registers, and then found as the dialog
        // "Compressor". If neither exists, the result is an invalid QVariant, whose text is empty
        // and so matches no expected value.
        QWidget* widget = target(kPagePrefix.at(mode) + "/" + name);
        auto* observer = dynamic_cast<WorkspaceObserver*>(widget ? widget : target(name));
        return observer ? observer->loadValue(key) : QVariant();
    }

    // The names are the same in every snapshot because mTargets is filled in initTestCase and not
    // altered afterwards. changedBetween relies on it: its at() throws for a name that the earlier
    // snapshot lacks.
    std::map<QString, QStringList> snapshot() const
    {
        std::map<QString, QStringList> states;
        for (const auto& [name, widget] : mTargets)
            states[name] = shownState(widget);
        return states;
    }

    // Gives a widget's name once, however many of its lines differ. A change in a child counts for
    // the watched widget that contains it.
    static QStringList changedBetween(
        const std::map<QString, QStringList>& before, const std::map<QString, QStringList>& after)
    {
        QStringList changed;
        for (const auto& [name, state] : after)
            if (before.at(name) != state)
                changed << name;
        return changed;
    }

    // Records every report of every watched widget.
    std::vector<std::unique_ptr<QSignalSpy>> spyOnAll() const
    {
        // The signal is looked up by its signature, as the watched types differ and some may not
        // have it; those are passed over. Spies record from their creation on, so they have to be
        // made after the starting reports and before the one under test. They are held by pointer
        // because a QObject cannot be copied.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const auto& [name, widget] : mTargets) {
            if (widget->metaObject()->indexOfSignal("attributeChanged(QString,QString,QString)") >= 0)
                spies.push_back(std::make_unique<QSignalSpy>(widget, SIGNAL(attributeChanged(QString, QString, QString))));
        }
        return spies;
    }

    static QStringList reporters(const std::vector<std::unique_ptr<QSignalSpy>>& spies)
    {
        QStringList names;
        // Takes the first argument of a widget's first report as its name. That is the bare object
        // name without the page, so the rows expect "Input_IN2" here where the list of changes has
        // "Live/Input_IN2".
        for (const auto& spy : spies)
            if (!spy->isEmpty())
                names << spy->at(0).at(0).toString();
        return names;
    }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
        QSettings settings;
        // Written before the window is built, so that what it reads while being built does not
        // depend on the machine. The firmware test expects an English message box.
        settings.setValue("AutoCheckForUpdates", false);
        settings.setValue("Language", "English");
        mWindow = std::make_unique<MainWindow_R74>();
        // The dialogs first: they are also in the pages' observer lists.
        std::set<QWidget*> seen;
        for (const char* dialog : { "Ducking", "EQ_IN1", "EQ_IN2", "EQ_HP", "Compressor" }) {
            QWidget* widget = topLevel(dialog);
            // A failure in initTestCase keeps Qt Test from running the test functions, so they can
            // count on these entries.
            QVERIFY2(widget, dialog);
            mTargets[dialog] = widget;
            // Marks the dialog as taken; without this the loop over the pages would enter it a
            // second time under a page's name, and one change would then be listed twice.
            seen.insert(widget);
        }
        for (const auto& [mode, prefix] : kPagePrefix) {
            for (WorkspaceObserver* observer : mWindow->observerList(mode)) {
                // Observers that are not widgets give null here and are left out, as they have
                // nothing on show to compare.
                auto* widget = dynamic_cast<QWidget*>(observer);
                // A band shows its strips, which are watched themselves.
                if (widget && widget->objectName().startsWith("Field"))
                    continue;
                if (widget && seen.insert(widget).second)
                    mTargets[prefix + "/" + widget->objectName()] = widget;
            }
        }
        // The Mobile compressor module keeps no workspace values of its own.
        mTargets["Mble/Effect_Compressor"] = mWindow->findChild<EffectS1M5*>("Effect_Compressor");
        // The lookup above stores its result even if it is null, so the check has to stop the run
        // before a snapshot reads through it. The same goes for Device and About.
        QVERIFY(mTargets["Mble/Effect_Compressor"]);
        mTargets["Device"] = topLevelChild<R74_PrivateWidget7>();
        mTargets["About"] = topLevelChild<WidgetAbout1>();
        QVERIFY(mTargets["Device"] && mTargets["About"]);
        const QList<FieldHeadS1M1*> heads = mWindow->findChildren<FieldHeadS1M1*>();
        // The rows name Head0 to Head2 together, so the count is pinned here. The numbers follow
        // findChildren order and say nothing about which page a head belongs to.
        QCOMPARE(heads.size(), 3);
        for (int i = 0; i < heads.size(); ++i)
            mTargets[QStringLiteral("Head%1").arg(i)] = heads.at(i);

        showPage(MainWindow_R74::PageLive);
    }

    void cleanupTestCase()
    {
        // The window goes first, while the application still lives, and the updater's worker
        // thread is shut down once no window is left to use it.
        mWindow.reset();
        UpdaterWorkerThread::shutdown();
    }

    void reportReachesItsWidgetsOnly_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("changed");
        QTest::addColumn<QStringList>("reporting");
        QTest::addColumn<QList<QPoint>>("before");

        // Plain int rather than the enum, because the column is declared as int and Qt Test checks
        // the type of each value streamed into a row.
        const int mble = MainWindow_R74::PageMble;
        const int live = MainWindow_R74::PageLive;
        const int tyro = MainWindow_R74::PageTyro;
        const int prof = MainWindow_R74::PageProf;
        const QStringList heads { "Head0", "Head1", "Head2" };
        const auto row = [](const char* name, int mode, int id, int value, const QStringList& changed,
                             const QStringList& reporting = {}) {
            // The values are streamed in the order of the addColumn calls above. Leaving out the
            // reporting list means that no widget may report anything.
            QTest::newRow(name) << mode << id << value << changed << reporting << QList<QPoint>();
        };
        // A row whose widgets first take other reports, each (identifier, value).
        const auto rowAfter = [](const char* name, const QList<QPoint>& before, int mode, int id, int value,
                                  const QStringList& changed, const QStringList& reporting = {}) {
            // The starting reports set a known other value first. Otherwise an earlier row could
            // have left the very value under test, and nothing would be seen to change.
            QTest::newRow(name) << mode << id << value << changed << reporting << before;
        };

        // Groups and items without a meaning.
        row("0x7000 ignored", live, 0x7000, 5, {});
        // The hexadecimal digits read as group, channel and item: 0x2205 is group 2, the inputs,
        // channel 2, item 05, the mute. Neither group 7 nor group 0xB has a meaning here.
        row("0xB123 ignored", live, 0xB123, 5, {});
        row("0x8101 ignored", live, 0x8101, 5, {});
        row("NeedSync ignored", live, 0x1126, 1, {});
        // System group.
        row("brightness 3 ignored", live, 0x1104, 3, {});
        // A plain row counts on the widget not showing the value yet. Repeating an identifier with
        // the same value further down would give no change.
        row("brightness Bright", live, 0x1104, 2, { "Device" });
        row("USB-C charging 0 ignored", live, 0x111C, 0, {});
        row("USB-C charging Disabled", live, 0x111C, 3, { "Device" });
        // The battery is shown in the heads of three pages at once, so each head has to follow
        // whichever page is open.
        row("battery level", mble, 0x1118, 40, heads);
        row("battery charging", tyro, 0x1119, 1, heads);
        row("hardware version", live, 0x1201, 7, { "About" });
        row("other system channel ignored", live, 0x1301, 7, {});

        // Input group.
        row("Easy IN 1 level", tyro, 0x2101, -200, { "Tyro/Input_IN1", "Ducking", "EQ_IN1" });
        // The levels differ from page to page, -200, -210 and -240 for IN 1, because Ducking and
        // EQ_IN1 are shared by the pages and would not change if the same level came again.
        row("Live IN 1 level: IN 1+2 and IN 1 loopbacks", live, 0x2101, -210,
            { "Live/Input_IN1", "Live/Loopback_LB12", "Live/Loopback_LB34", "Ducking", "EQ_IN1" });
        row("Live IN 2 level: the IN 1+2 loopback", live, 0x2201, -220,
            { "Live/Input_IN2", "Live/Loopback_LB12", "Ducking", "EQ_IN2" });
        row("Mobile IN 2 level", mble, 0x2201, -230, { "Mble/Input_IN2", "Ducking", "EQ_IN2" });
        row("Pro IN 1 level", prof, 0x2101, -240, { "Prof/Input_IN1", "Ducking", "EQ_IN1" });
        row("IN 2 has no microphone type", live, 0x2202, 2, {});
        row("Mobile phantom power", mble, 0x2103, 1, { "Mble/Input_IN1" });
        row("Easy IN 2 gain", tyro, 0x2204, 30, { "Tyro/Input_IN2" });
        row("Pro IN 2 mute", prof, 0x2205, 1, { "Prof/Input_IN2" });
        // A channel's strips are dimmed until the device reports it present.
        const QStringList aux { "Mble/Input_AUX", "Live/Input_AUX", "Prof/Input_AUX" };
        rowAfter("AUX lit on three pages", { { 0x2306, 0 } }, tyro, 0x2306, 1, aux);
        rowAfter("AUX dimmed on three pages", { { 0x2306, 1 } }, tyro, 0x2306, 0, aux);
        // The starting report already gives 0, so the second 0 must leave the strips as they are.
        rowAfter("AUX state 0 again changes nothing", { { 0x2306, 0 } }, live, 0x2306, 0, {});
        row("IN 1 anti on Pro whatever the page", mble, 0x210A, 1, { "Prof/Input_IN1" });
        // The balance runs the strip's own handler, whose report the mixer
        // strip of IN 1 and IN 2 takes to re-apply its crosspoints; on
        // another page it would pan the other page's mixes.
        rowAfter("IN 2 balance on the Live page", { { 0x220B, 100 } }, live, 0x220B, 40, { "Live/Input_IN2" },
            { "Input_IN2", "Mixer_IN12" });
        row("IN 1 balance ignored on the Pro page", prof, 0x210B, 60, {});
        row("IN 2 balance ignored on the Easy page", tyro, 0x220B, 160, {});
        // Stereo inputs take two channels, left before right: AUX is 3 and 4, OTG IN is 7 and 8,
        // and BT begins at 5. Channel 9, one past OTG IN, must do nothing.
        row("Mobile BT left level", mble, 0x2501, -100, { "Mble/Input_BT" });
        row("Easy OTG IN right level", tyro, 0x2801, -110, { "Tyro/Input_OTGIN" });
        row("Live AUX right level", live, 0x2401, -120, { "Live/Input_AUX", "Live/Mixer_AUX" });
        row("Pro OTG IN left level", prof, 0x2701, -125, { "Prof/Input_OTGIN", "Prof/Mixer_OTGIN" });
        row("item 1 of channel 9 ignored", live, 0x2901, -100, {});

        // Output group.
        const QStringList otg { "Mble/Input_OTGIN", "Live/Input_OTGIN", "Prof/Input_OTGIN", "Mble/Output_OTGOUT",
            "Live/Output_OTGOUT", "Prof/Output_OTGOUT" };
        // Other rows name an OTG input and output on the Easy page as well. Those are watched too
        // and are missing from this list on purpose: they must not dim, even though that page is
        // on show.
        rowAfter("OTG dims inputs and outputs on three pages", { { 0x6206, 2 } }, tyro, 0x6206, 0, otg);
        rowAfter("OTG lights inputs and outputs on three pages", { { 0x6206, 0 } }, mble, 0x6206, 2, otg);
        row("Pro HP left level before the fader", prof, 0x6301, -130, { "Prof/Output_HP", "EQ_HP" });
        row("Easy OTG OUT right level", tyro, 0x6201, -140, { "Tyro/Output_OTGOUT" });
        row("Mobile OTG OUT mute", mble, 0x6204, 1, { "Mble/Output_OTGOUT" });
        // The headphone gain is taken from 0x6403, as the conversion test shows, so the left
        // channel's copy must have no effect.
        row("left HP gain ignored", live, 0x6303, 50, {});
        row("HP source ignored", live, 0x6402, 1, {});

        // Loopback group: the Mobile page's relayed strips, whatever the mode.
        row("Mobile Output_LB12 gain in Live mode", live, 0x5103, -20, { "Mble/Output_LB12" });
        row("Mobile Input_PB12 mute in Pro mode", prof, 0x5304, 1, { "Mble/Input_PB12" });
        row("loopback sources ignored", live, 0x5101, 1, {});

        // Mixer group.
        row("Mix C left to a Mix C loopback", live, 0x3515, -150, { "Live/Loopback_LB56" });
        row("Mix C right to a Mix C loopback", live, 0x3615, -160, { "Live/Loopback_LB56" });
        // A mix level moves a loopback that listens to that mix. showPage has set the Live
        // loopbacks to IN 1+2, IN 1, Mix C and a playback source, so Mix B finds no taker.
        row("Mix B in Live: no loopback has it", live, 0x3315, -170, {});
        // The same identifier and value as in the Live row before it. A change is seen here
        // because that row must have left the Easy strip alone.
        row("Mix B in Easy: the HP strip", tyro, 0x3315, -170, { "Tyro/Output_HP" });
        row("Mix A in Easy: the loopback strip", tyro, 0x3215, -175, { "Tyro/Loopback_LB12" });
        row("0x3909 ignored", live, 0x3909, -100, {});
        row("0x390A ignored", tyro, 0x390A, -100, {});
        row("Playback 3/4 on Mobile Output_LB12", mble, 0x3903, -180, { "Mble/Output_LB12" });
        row("Playback 5/6 on Live", live, 0x3905, -180, { "Live/Mixer_PB56" });
        // The playback items do not run on without a gap: 1/2, 3/4 and 5/6 are 0x3902, 0x3903 and
        // 0x3905, but 9/10 is 0x3912, while 0x3909 and 0x390A are ignored.
        row("Playback 9/10 on Pro", prof, 0x3912, -180, { "Prof/Mixer_PB910" });
        row("Playback 1/2 on Easy", tyro, 0x3902, -185, { "Tyro/Mixer_PB12" });
        row("crosspoint ignored", live, 0x3101, -100, {});
        row("Mix A on Mobile ignored", mble, 0x3115, -100, {});

        // Effect group.
        row("noise reduction type NC1 on Mobile", mble, 0x4407, 15, { "Mble/Effect_NC" });
        row("noise reduction type in Pro ignored", prof, 0x4407, 30, {});
        row("reverb type on Live", live, 0x440B, 3, { "Live/Effect_Integration" });
        row("reverb type on Mobile", mble, 0x440B, 4, { "Mble/Effect_Reverb" });
        row("reverb width on Mobile", mble, 0x440F, 50, { "Mble/Effect_Reverb" });
        row("MuteFX ignored", live, 0x440C, 1, {});
        row("scene item ignored", live, 0x4501, 1, {});
        row("other ducking items ignored", live, 0x4301, 1, {});
        row("FX send on Pro reaches the Live panel", prof, 0x4403, -10, { "Live/Effect_Integration" });

        // The compressor, whatever the page: the dialog, and for switch,
        // threshold and gain both modules. The device reports the bypass.
        const QStringList compressorAndModules { "Compressor", "Mble/Effect_Compressor", "Live/Effect_Integration" };
        rowAfter("compressor on", { { 0x4601, 1 } }, prof, 0x4601, 0, compressorAndModules);
        rowAfter("compressor bypassed", { { 0x4601, 0 } }, mble, 0x4601, 1, compressorAndModules);
        // Automatic gain is switched off first. With it on, the dialog also sends a make-up gain
        // when the threshold changes, and this row allows no reports.
        rowAfter("compressor threshold", { { 0x4607, 0 }, { 0x4602, -30 } }, tyro, 0x4602, -12, compressorAndModules);
        rowAfter("compressor gain", { { 0x4606, 0 } }, live, 0x4606, 6, compressorAndModules);
        // Ratios come in tenths: from 4.0 to 2.5. The modules do not show the ratio, so the dialog
        // alone changes.
        rowAfter("compressor ratio", { { 0x4603, 40 } }, live, 0x4603, 25, { "Compressor" });
        rowAfter("compressor attack", { { 0x4604, 5 } }, mble, 0x4604, 50, { "Compressor" });
        rowAfter("compressor release", { { 0x4605, 200 } }, prof, 0x4605, 900, { "Compressor" });
        rowAfter("compressor automatic gain", { { 0x4607, 0 } }, tyro, 0x4607, 1, { "Compressor" });
        rowAfter("compressor mix", { { 0x4608, 100 } }, live, 0x4608, 40, { "Compressor" });
        rowAfter("compressor input level", { { 0x4609, -900 } }, live, 0x4609, -200, { "Compressor" });
        rowAfter("compressor gain reduction", { { 0x460A, 0 } }, mble, 0x460A, 60, { "Compressor" });
        rowAfter("compressor output level", { { 0x460C, -900 } }, prof, 0x460C, -150, { "Compressor" });
        rowAfter("compressor input level, second", { { 0x460D, -900 } }, tyro, 0x460D, -160, { "Compressor" });
        row("compressor 0x460B ignored", live, 0x460B, -100, {});
        // The make-up gain that follows the threshold under automatic gain is
        // sent; the modules take only the threshold.
        rowAfter("compressor threshold under automatic gain", { { 0x4607, 1 }, { 0x4602, -30 } }, live, 0x4602, -10,
            compressorAndModules, { "Compressor" });
        row("compressor item beyond the table ignored", live, 0x460E, 1, {});

        // Equaliser groups.
        row("IN 1 band", live, 0x9305, 7070, { "EQ_IN1" });
        // 0x930A lies five above 0x9305 and carries the same kind of value to the other input's
        // dialog. The headphone items are laid out alike, but there the upper five are the right
        // channel's copy and are ignored.
        row("IN 2 band", live, 0x930A, 7070, { "EQ_IN2" });
        row("headphone right copy ignored", live, 0xA306, 20, {});
        row("headphone band", live, 0xA304, 500, { "EQ_HP" });
        row("band beyond the window's count ignored", live, 0x9703, 30, {});
        row("linear output gain ignored", live, 0x9B0D, 30, {});
        // The level after the equaliser goes to the dialog and to the mixer strips of both the
        // Live and the Pro page, although the window shows the Mobile page.
        row("IN 1 level after the equaliser", mble, 0x9B0B, -60, { "EQ_IN1", "Live/Mixer_IN12", "Prof/Mixer_IN12" });
        row("IN 2 level after the equaliser", live, 0x9B0C, -60, { "EQ_IN2", "Live/Mixer_IN12", "Prof/Mixer_IN12" });
        row("IN 1 switch in Easy mode", tyro, 0x9B0F, 1,
            { "EQ_IN1", "Mble/Input_IN1", "Live/Input_IN1", "Prof/Input_IN1" });
        row("IN 2 output gain", live, 0x9B13, -6, { "EQ_IN2" });
        row("HP equaliser switch", mble, 0xAB0F, 1, { "EQ_HP", "Prof/Output_HP" });
        row("HP level after the equaliser", live, 0xAB0C, -90, { "EQ_HP", "Prof/Output_HP" });
    }
    void reportReachesItsWidgetsOnly()
    {
        QFETCH(int, mode);
        QFETCH(int, id);
        QFETCH(int, value);
        QFETCH(QStringList, changed);
        QFETCH(QStringList, reporting);
        QFETCH(QList<QPoint>, before);
        showPage(mode);
        // The starting reports come before the snapshot and the spies, so neither what they change
        // nor what they send counts for the row.
        for (const QPoint& report : before)
            feed(report.x(), report.y());
        const auto shown = snapshot();
        const auto spies = spyOnAll();
        feed(id, value);
        QStringList actual = changedBetween(shown, snapshot());
        actual.sort();
        changed.sort();
        // Compared as joined text so that a failure prints both lists of names in full, not just
        // the first difference.
        QCOMPARE(actual.join(", "), present(changed).join(", "));
        // Reports are allowed only from the row's widgets.
        for (const QString& name : reporters(spies))
            QVERIFY2(reporting.contains(name), qPrintable(name));
    }

    // The values the converters give, read where the setters store them.
    void reportedValuesAreConverted_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");

        // As in the table above, int constants to match the type of the column.
        const int mble = MainWindow_R74::PageMble;
        const int live = MainWindow_R74::PageLive;
        const int prof = MainWindow_R74::PageProf;
        QTest::newRow("Mic35") << live << 0x2102 << 2 << "Input_IN1" << "MIC" << "Mic35";
        QTest::newRow("MicHP") << prof << 0x2102 << 3 << "Input_IN1" << "MIC" << "MicHP";
        QTest::newRow("Mic1") << live << 0x2102 << 0 << "Input_IN1" << "MIC" << "Mic1";
        QTest::newRow("IN 1 gain as it is") << live << 0x2104 << 33 << "Input_IN1" << "GAIN" << "33";
        QTest::newRow("BT gain by curve B") << prof << 0x2504 << 0 << "Input_BT" << "GAIN" << "-89";
        // The same raw 0 gives -89 for BT and -90 for AUX, so using one input's curve for the
        // other would be noticed.
        QTest::newRow("AUX gain by curve A") << prof << 0x2304 << 0 << "Input_AUX" << "GAIN" << "-90";
        // The 7 must come out as 1: whatever is not 0 means muted. The cast is needed because the
        // enum itself does not fit the int column.
        QTest::newRow("Easy IN 2 mute") << int(MainWindow_R74::PageTyro) << 0x2205 << 7 << "Input_IN2" << "MUTE" << "1";
        QTest::newRow("HP step 99 is +9 dB") << live << 0x6403 << 99 << "Output_HP" << "GAIN" << "9";
        QTest::newRow("Mobile loopback gain as it is") << mble << 0x5103 << -12 << "Output_LB12" << "GAIN" << "-12";
        QTest::newRow("NC1") << mble << 0x4407 << 15 << "Effect_NC" << "NoiseReductionType" << "NC1";
        QTest::newRow("noise type 7 is Bypass") << mble << 0x4407 << 7 << "Effect_NC" << "NoiseReductionType"
                                                << "Bypass";
        QTest::newRow("reverb type 0 is Bypass") << live << 0x440B << 0 << "Effect_Integration" << "ReverbType"
                                                 << "Bypass";
        QTest::newRow("reverb type 4 is HALL") << mble << 0x440B << 4 << "Effect_Reverb" << "ReverbType" << "HALL";
        // 25 tenths are stored as 2.5. The next row's value would be a ratio of 1000000 by that
        // rule, and is held at 51, the end of the dial.
        QTest::newRow("ratio in tenths") << live << 0x4603 << 25 << "Compressor" << "Ratio" << "2.5";
        QTest::newRow("infinite ratio at the dial's end") << live << 0x4603 << 10000000 << "Compressor" << "Ratio"
                                                          << "51";
        // The device sends the bypass and the dialog stores the switch, so the value is inverted:
        // 0 becomes true and 1 becomes false.
        QTest::newRow("bypass 0 is the compressor on") << mble << 0x4601 << 0 << "Compressor" << "Switch" << "true";
        QTest::newRow("bypass 1 is the compressor off") << mble << 0x4601 << 1 << "Compressor" << "Switch" << "false";
        QTest::newRow("attack as it is") << live << 0x4604 << 30 << "Compressor" << "Attack" << "30";
    }
    void reportedValuesAreConverted()
    {
        QFETCH(int, mode);
        QFETCH(int, id);
        QFETCH(int, value);
        QFETCH(QString, strip);
        QFETCH(QString, key);
        showPage(mode);
        // Made after the page is loaded, so that reports from the loading itself do not count.
        const auto spies = spyOnAll();
        feed(id, value);
        // QTEST compares with the column called "stored"; the call in front of it is the member
        // function of the same name, which reads the value back from the widget.
        QTEST(stored(mode, strip, key).toString(), "stored");
        QCOMPARE(reporters(spies), QStringList());
    }

    // In hundredths; a width beyond the dial's 0..1 is taken at its end.
    void reverbWidthIsHundredths()
    {
        showPage(MainWindow_R74::PageMble);
        // Type 4 is HALL in the conversion table, and it is set first because the width is then
        // read under the key WidthHall.
        feed(0x440B, 4);
        feed(0x440F, 35);
        QCOMPARE(stored(MainWindow_R74::PageMble, "Effect_Reverb", "WidthHall").toFloat(), 0.35f);
        feed(0x440F, 150);
        QCOMPARE(stored(MainWindow_R74::PageMble, "Effect_Reverb", "WidthHall").toDouble(), 1.0);
    }

    // Any value but 0 is a discharging OTG port.
    void otgDirectionTakesAnyValueButZero()
    {
        // The whole state of the Device widget is compared, so the test need not know which child
        // shows the direction. 0 gives the reference, 5 must differ from it, and 1 must look just
        // like 5.
        const auto otg = [this] { return shownState(target("Device")); };
        feed(0x111B, 0);
        const QStringList charging = otg();
        feed(0x111B, 5);
        const QStringList five = otg();
        QVERIFY(five != charging);
        feed(0x111B, 1);
        QCOMPARE(otg(), five);
    }

    void hardwareVersionInHundredths()
    {
        // The fraction is padded to two digits: 7 is shown as V0.07, not V0.7.
        feed(0x1201, 7);
        QVERIFY(!target("About")->findChildren<QLabel*>(QString()).isEmpty());
        bool found = false;
        for (QLabel* label : target("About")->findChildren<QLabel*>())
            found = found || label->text() == "V0.07";
        QVERIFY(found);
    }

    void equaliserBandsBecomeTheirTexts()
    {
        // The second digit is the band, counted from 1, and the item tells which property. 0x9305
        // goes to entry 2 as q, 7070 / 10000 = 0.707; 0x9202 to entry 1 as type, where 1 becomes
        // the text "0"; 0x9103 to entry 0 as gain, -35 / 10 = -3.5.
        feed(0x9305, 7070);
        feed(0x9202, 1);
        feed(0x9103, -35);
        feed(0xA301, 0);
        // Fetches the panel's data anew at each call, so the last two checks see the band's switch
        // before and after the second report.
        const auto bands = [this](const char* window) {
            return target(window)->findChild<EqualizerPanelS1M1*>()->getItemDatas();
        };
        QCOMPARE(bands("EQ_IN1").at(2).q, 0.707f);
        QCOMPARE(bands("EQ_IN1").at(1).type, QString("0"));
        QCOMPARE(bands("EQ_IN1").at(0).gain, -3.5f);
        QVERIFY(!bands("EQ_HP").at(2).enabled);
        feed(0xA301, 1);
        QVERIFY(bands("EQ_HP").at(2).enabled);
    }

    void fxLevelMovesBothSidesOfTheFxMeters()
    {
        showPage(MainWindow_R74::PageLive);
        auto* loopback = strip<LoopbackS1M1>(MainWindow_R74::PageLive, "Loopback_LB78");
        // LB78 is normally set to a source that no row reports, so it needs FX in its list first.
        // The choice stays in place while the Live page remains loaded.
        loopback->setAudioSourceList("Effect", { "FX" });
        QVERIFY(SourceStrips::chooseSource(loopback, "FX"));
        // Taken after the source has been chosen, so that the choice itself is not counted as a
        // change.
        const auto before = snapshot();
        feed(0x440E, -123);
        QStringList changed = changedBetween(before, snapshot());
        changed.sort();
        QCOMPARE(changed, present({ "Live/Effect_Integration", "Live/Loopback_LB78", "Live/Mixer_FX" }));
        const QList<LevelMeter*> meters = loopback->findChildren<LevelMeter*>();
        QVERIFY(!meters.isEmpty());
        QList<int> targets;
        for (LevelMeter* meter : meters)
            for (int bar = 0; bar < meter->barCount(); ++bar)
                targets << meter->bar(bar).target();
        // If all bars have the first one's target, that target occurs as often as there are bars.
        // A bar that missed the single report would break the equality.
        QCOMPARE(targets.count(targets.first()), targets.size());
    }

    // A square of 0.12 of the current main window's height on its centre,
    // also when a later reply finds that window smaller.
    void busySpinnerIsASquareOfTheWindowHeight_data()
    {
        QTest::addColumn<QRect>("reference");
        // The side is cut to a whole number, here int(120.12) = 120. For the height 645 it is
        // int(77.4) = 77, and half of it is 38, so with the centre at (400, 322) the square begins
        // at (362, 284).
        QTest::newRow("tall") << QRect(100, 50, 1000, 1001);
        QTest::newRow("smaller") << QRect(300, 80, 700, 500);
        QTest::newRow("odd") << QRect(0, 0, 801, 645);
    }
    void busySpinnerIsASquareOfTheWindowHeight()
    {
        QFETCH(QRect, reference);
        QWidget current;
        current.setGeometry(reference);
        current.show();
        // This window takes the place of the main window whose geometry the spinner is measured
        // against; mWindow itself has another size.
        AppSettingsSubject::instance().mMainWindow = &current;
        mWindow->show();
        feed(0x1101, 9);
        FramelessWindow& spinner = mWindow->busyDialog();
        QVERIFY(spinner.isVisible());
        // Its layout runs once shown.
        const int side = int(0.12 * reference.height());
        const QPoint centre = current.geometry().center();
        QTRY_COMPARE_WITH_TIMEOUT(spinner.geometry(), QRect(centre.x() - side / 2, centre.y() - side / 2, side, side), 10000);
        // This report ends the wait that 0x1101 began, and the spinner must be gone by the time
        // feed returns.
        feed(0x1125, 1);
        QVERIFY(!spinner.isVisible());
        // The window on the stack ends with this function, so the settings must not keep its
        // address.
        AppSettingsSubject::instance().mMainWindow = nullptr;
    }

    // The spinner joins its dialog after the title bar and the frame's sheet
    // are gone: its styles are resolved as it moves in, and once for each
    // move or sheet of its own at most, never again by a sheet of its
    // dialog changing over it.
    void busySpinnerIsStyledOncePerChangeWhileTheWindowIsBuilt()
    {
        // Both recorders have to exist before the window, since the moves of interest happen in
        // its constructor. Locals are destroyed in reverse order, so they also outlive the window
        // and still receive the destruction of its widgets.
        SheetHistory styles;
        MoveCounter moves;
        MainWindow_R74 window;
        QWidget* spinner = window.busyDialog().contentWidget();
        QVERIFY(spinner);
        // The upper limit: one style change for each move of the spinner and each sheet of its
        // own. A sheet set on the dialog around it adds nothing to this sum, so restyling caused
        // by one would exceed the limit.
        const int changes = moves.movesOf(spinner) + int(styles.of(spinner).size());
        // Makes sure that the counter saw the spinner move in; without a move the limit would
        // prove little.
        QVERIFY(moves.movesOf(spinner) >= 1);
        QVERIFY2(styles.styleChangesOf(spinner) >= 1 && styles.styleChangesOf(spinner) <= changes,
                 qPrintable(QStringLiteral("%1 style changes for %2 moves and sheets")
                                .arg(styles.styleChangesOf(spinner))
                                .arg(changes)));
    }

    // The parts in any order give one check once all five are in; the
    // window checks once, and the offer's close button ends it with nothing
    // handed over.
    void firmwareVersionIsCheckedOncePerWindow()
    {
        // The setting is off, and the offer is still expected once the five parts are in.
        QSettings().setValue("AutoCheckForUpdates", false);
        // The manifest's last part is 23 and the device's is 21, so there is a newer version to
        // offer.
        UpdateManifest::replace(QJsonDocument::fromJson("{\"Device\": {\"R74\": {\"Version\": \"74.02.33.36.23\"}}}").object());
        QSignalSpy handOver(mWindow.get(), SIGNAL(attributeChanged(QString, QString, QString)));
        // The last part comes first to show that the order does not matter. The values are read as
        // hexadecimal digits, 0x74 giving "74". As a window checks once, no earlier test on
        // mWindow may feed all five; the table's 0x1201 is the hardware version and not one of
        // them.
        const QList<std::pair<int, int>> parts { { 0x1206, 0x21 }, { 0x1202, 0x74 }, { 0x1203, 0x02 },
            { 0x1204, 0x33 }, { 0x1205, 0x36 } };
        for (const auto& [id, value] : parts) {
            QVERIFY(!mWindow->firmwareOffer());
            feed(id, value);
        }
        QCOMPARE(UpdaterFirmwareM1::instance()->currentVersion(), QString("74.02.33.36.21"));
        // A guarded pointer, because the box is deleted after it closes. It then turns null, which
        // the wait below looks for.
        QPointer<MessageBoxS3M1> offer = mWindow->firmwareOffer();
        QVERIFY(offer);
        QVERIFY(offer->isVisible());
        QCOMPARE(offer->findChild<MessageBoxWidget5*>()->language(), QString("English"));
        ModalAnswers::closeButton()(offer);
        QTRY_VERIFY(!offer);
        QCOMPARE(handOver.count(), 0);

        // The same parts again, but with 20 in place of 21. No second offer may come, and the
        // updater must keep the version from the first round.
        for (const auto& [id, value] : parts)
            feed(id, value == 0x21 ? 0x20 : value);
        QVERIFY(!mWindow->firmwareOffer());
        QCOMPARE(UpdaterFirmwareM1::instance()->currentVersion(), QString("74.02.33.36.21"));
        // The manifest is shared by the whole process, so it is emptied for the tests that follow.
        UpdateManifest::clear();
    }

    // The compressor dialog and both modules after the device changed the
    // compressor, as a user sees them.
    void compressorScreenshots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Chinese") << "Chinese";
    }
    void compressorScreenshots()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("QUORVIX_SCREENSHOT_DIR is not set");
        QFETCH(QString, language);
        AppSettingsSubject::instance().setLanguage(language);
        // Automatic gain is switched off before the threshold and the gain arrive, so that a
        // make-up gain derived from the threshold does not take the place of the reported 4.
        const QList<QPoint> reports { { 0x4601, 0 }, { 0x4607, 0 }, { 0x4602, -18 }, { 0x4603, 25 }, { 0x4604, 30 },
            { 0x4605, 600 }, { 0x4606, 4 }, { 0x4608, 80 }, { 0x4609, -120 }, { 0x460A, 45 }, { 0x460D, -100 },
            { 0x460C, -140 } };
        mWindow->resize(1400, 860);
        mWindow->show();
        auto* dialog = qobject_cast<CompressorS1M1*>(target("Compressor"));
        QVERIFY(dialog);
        // The size authentication gives it; this window was never authenticated.
        dialog->setScaleFactor(1.5);
        dialog->show();
        // A page switch loads the page's workspace: the reports come after it.
        for (const int mode : { int(MainWindow_R74::PageMble), int(MainWindow_R74::PageLive) }) {
            showPage(mode);
            for (const QPoint& report : reports)
                feed(report.x(), report.y());
            // Gives layouts and repaints time to finish before the picture is taken.
            QTest::qWait(50);
            const QString name = mode == MainWindow_R74::PageMble ? "Mble/Effect_Compressor" : "Live/Effect_Integration";
            // The slash in the widget's name is replaced because it would be read as a folder in
            // the file name.
            saveScreenshot(target(name), "compressor_module_" + QString(name).replace('/', '_') + "_" + language, 2);
        }
        saveScreenshot(dialog, "compressor_dialog_after_report_" + language, 3);
        dialog->hide();
        mWindow->hide();
        // Later tests expect English and hidden windows, so the language and both windows are put
        // back.
        AppSettingsSubject::instance().setLanguage("English");
    }

    // The firmware offer and the busy spinner as a user sees them.
    void screenshots()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("QUORVIX_SCREENSHOT_DIR is not set");
        for (const QString language : { "English", "Chinese" }) {
            // The settings are written before the window is built, and each language gets a window
            // of its own, as a window checks the firmware version just once.
            QSettings().setValue("Language", language);
            QSettings().setValue("AutoCheckForUpdates", true);
            UpdateManifest::replace(
                QJsonDocument::fromJson("{\"Device\": {\"R74\": {\"Version\": \"74.02.33.36.23\"}}}").object());
            MainWindow_R74 window;
            window.show();
            AppSettingsSubject::instance().mMainWindow = &window;
            const int parts[] = { 0x74, 0x02, 0x33, 0x36, 0x21 };
            // The parts are fed in order: 0x1202 takes 0x74, and so on up to 0x1206 with 0x21,
            // which completes the version and brings up the offer.
            for (int part = 0; part < 5; ++part)
                window.in_mDevice_newFrameReceived(DeviceType1::makeFrame(0x1202 + part, parts[part]));
            QPointer<MessageBoxS3M1> offer = window.firmwareOffer();
            QVERIFY(offer);
            QTest::qWait(50);
            saveContactSheet({ { "Window", &window }, { "Firmware offer", offer } }, "firmware_offer_" + language);
            // Closes the offer before the spinner is called up, so that the two are not open
            // together.
            offer->done(2);
            window.in_mDevice_newFrameReceived(DeviceType1::makeFrame(0x1101, 9));
            QTest::qWait(50);
            QVERIFY(window.busyDialog().isVisible());
            saveScreenshot(&window.busyDialog(), "busy_spinner_" + language, 4);
            // The window ends with this turn of the loop, and the settings must not point to it
            // afterwards.
            AppSettingsSubject::instance().mMainWindow = nullptr;
        }
        // QSettings outlasts the process, so the values from initTestCase are put back for later
        // runs as well.
        QSettings().setValue("Language", "English");
        QSettings().setValue("AutoCheckForUpdates", false);
        UpdateManifest::clear();
    }
};

// Creates the QApplication before the test object, which the widgets and the event filters need.
// The moc output is included below because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_MAIN(TestR74FrameDispatch)
#include "tst_r74framedispatch.moc"
