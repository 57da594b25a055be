/*
 * Checks that strips placed in a band take their rounded corners and close buttons from the style
 * rules of the band's row. The tests grab a strip as the row draws it, put the widgets' own sheets
 * on them, grab again and compare the two images. A helper builds one band with its strips for a
 * named kind and gathers the observers, which each test passes to the workspace fixture before it
 * shows or grabs anything. A sheet recorder, created ahead of the widgets, shows which sheets they
 * received while being built. The last test compares nothing and saves pictures for viewing.
 */
#include "strips/SourceStrips.h"

#include "effects/EffectS1M1.h"
#include "effects/EffectS1M3.h"
#include "effects/EffectS1M4.h"
#include "fields/FieldEffectS1M1.h"
#include "fields/FieldInputS1M1.h"
#include "fields/FieldLoopbackS1M1.h"
#include "fields/FieldOriginS1M1.h"
#include "fields/FieldOriginS1M2.h"
#include "fields/FieldOutputS1M1.h"
#include "fields/FieldOriginS2M1.h"
#include "strips/InputS1M1.h"
#include "strips/InputS1M2.h"
#include "strips/InputS1M3.h"
#include "strips/StripCorners.h"
#include "strips/compact/OriginS1M12.h"
#include "support/Screenshot.h"
#include "support/SheetHistory.h"
#include "support/WorkspaceFixture.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// One band of a page with its strips, as the page builders set it up, hiding
// on or off.
struct Sample {
    // The one owning pointer here; observers and the tests' strip pointers are raw, so the sample
    // must outlive their use.
    std::unique_ptr<QWidget> band;
    QList<WorkspaceObserver*> observers;
};

// Takes ownership of the band and returns it as its concrete type, so callers can go on chaining
// setters such as setName(). The hiding flag switches the border and the addition together.
template <class Band>
Band* configure(Sample& sample, Band* band, const QList<QWidget*>& strips, bool hiding)
{
    sample.band.reset(band);
    band->setAdditionPercents(90, 25)
        .setBorderVisible(hiding)
        .setAdditionVisible(hiding)
        .setFont(QApplication::font())
        .setWidgetList(strips)
        .setVisibleListDefault(strips);
    // The band comes first, then the strips in list order. The strips are known only as QWidget,
    // so the observer side is reached by dynamic_cast; the result is not checked, so each strip
    // type must implement WorkspaceObserver.
    sample.observers.append(band);
    for (QWidget* strip : strips)
        sample.observers.append(dynamic_cast<WorkspaceObserver*>(strip));
    return band;
}

// Serves strip types whose gain range is a pair of limits; the default gain of 26 lies inside 0 to
// 88. The strip has no parent until a band takes it.
template <class Strip>
Strip* micStrip(const QString& name, const QString& channel)
{
    auto* strip = new Strip(nullptr, name);
    strip->setGainRange(0.0f, 88.0f);
    strip->setGainDefault(26);
    strip->setChannelNameDefault(channel).setSaveNotify(false);
    strip->setFont(QApplication::font());
    return strip;
}

// The counterpart of micStrip() for sources whose gain range takes four values.
OriginS1M12* mobileSource(const QString& name, const QString& channel)
{
    auto* strip = new OriginS1M12(nullptr, name);
    strip->setName(name).setChannelNameDefault(channel).setSaveNotify(false);
    strip->setFont(QApplication::font()).setGainRange(9, -10, -52, -90).setGainDefault(0);
    return strip;
}

// Picks the band and strips by exact text. A kind that matches no branch gets the FieldTop band at
// the end, which is how "Easy" is built.
Sample sample(const QString& kind, bool hiding)
{
    Sample s;
    if (kind == "Input") {
        // Set up by hand because its range takes four values, which micStrip() does not pass.
        auto* aux = new InputS1M3(nullptr, "Input_AUX");
        aux->setGainRange(9, -10, -52, -90);
        aux->setChannelNameDefault("AUX").setSaveNotify(false);
        aux->setFont(QApplication::font());
        configure(s, new FieldInputS1M1(nullptr, "FieldInput"),
                  { micStrip<InputS1M1>("Input_IN1", "IN 1"), micStrip<InputS1M2>("Input_IN2", "IN 2"), aux },
                  hiding)
            ->setName("FieldInput");
    } else if (kind == "Loopback") {
        QList<QWidget*> strips;
        for (const char* name : { "Loopback 1/2", "Loopback 3/4", "Loopback 5/6" }) {
            // The prefix is added to a name that already starts with the same word: "Loopback 1/2"
            // gives the object name "Loopback_Loopback 1/2".
            auto* strip = new LoopbackS1M1(nullptr, QString("Loopback_") + name);
            SourceStrips::configureLoopback(*strip, name);
            strip->setFont(QApplication::font());
            strips.append(strip);
        }
        configure(s, new FieldLoopbackS1M1(nullptr, "FieldLoopback"), strips, hiding)->setName("FieldLoopback");
    } else if (kind == "Output") {
        auto* hp = new OutputS1M1(nullptr, "Output_HP");
        SourceStrips::configureHeadphones(*hp);
        auto* otg = new OutputS1M1(nullptr, "Output_OTG");
        SourceStrips::configureOtg(*otg);
        for (OutputS1M1* strip : { hp, otg })
            strip->setFont(QApplication::font());
        configure(s, new FieldOutputS1M1(nullptr, "FieldOutput"), { hp, otg }, hiding)->setName("FieldOutput");
    } else if (kind == "FX") {
        auto* nc = new EffectS1M3(nullptr);
        nc->setChannelNameDefault("NC");
        auto* reverb = new EffectS1M4(nullptr);
        reverb->setChannelNameDefault("Reverb");
        configure(s, new FieldEffectS1M1(nullptr, "FieldEffect"), { nc, reverb }, hiding)->setName("FieldEffect");
    } else if (kind == "Effect strips") {
        // Same band type as "FX", but filled with EffectS1M1 strips, the ones whose frame and
        // corners the tests examine.
        QList<QWidget*> strips;
        for (const char* name : { "FX_1", "FX_2" }) {
            auto* strip = new EffectS1M1(nullptr, name);
            strip->setChannelNameDefault(name);
            strip->setEnableState(true);
            strips.append(strip);
        }
        configure(s, new FieldEffectS1M1(nullptr, "FieldEffect"), strips, hiding)->setName("FieldEffect");
    } else if (kind == "Mobile") {
        // Not "FieldInput": the Live input band of this sheet keeps that group.
        auto* band = configure(s, new FieldOriginS1M2(nullptr, "FieldInputMobile"),
                               { mobileSource("Input_AUX", "AUX"), mobileSource("Input_BT", "BT"),
                                 mobileSource("Input_OTGIN", "OTG IN") },
                               hiding);
        // The keys are the language names that contactSheets() sends with settingsChanged().
        band->setName("FieldInputMobile").setTranslation(
            { { "English", { { "FieldTitle", "Input" } } }, { "Chinese", { { "FieldTitle", "输入" } } } });
    } else {
        configure(s, new FieldOriginS1M1(nullptr, "FieldTop"),
                  { mobileSource("Mixer_AUX", "AUX"), mobileSource("Mixer_BT", "BT") }, hiding)
            ->setName("FieldTop");
    }
    // The sample can only be moved, as it holds a unique_ptr; the band stays at its address, so
    // the observers remain valid.
    return s;
}

} // namespace

// The widgets of a strip that have rounded corners, with the sheet each
// would have of its own at a radius.
struct Corners {
    QWidget* frame;
    // May be null, unlike the other two, which the corner test requires.
    QWidget* overlay;
    QWidget* nameField;

    // Finds the children by object name and type, so renaming one in a strip leaves its pointer
    // null.
    explicit Corners(QWidget* strip)
        : frame(strip->findChild<QFrame*>("frame"))
        , overlay(strip->findChild<QWidget*>("widgetOverlay"))
        , nameField(strip->findChild<QLineEdit*>("lineEdit"))
    {
    }

    // Gives two pairs, or three when there is an overlay. Callers that only need the widgets pass
    // radius 0 and ignore the sheets.
    QList<QPair<QWidget*, QString>> ownSheets(int radius) const
    {
        QList<QPair<QWidget*, QString>> sheets { { frame, StripCorners::frameStyle(radius) },
                                                 { nameField, StripCorners::nameFieldStyle(radius) } };
        if (overlay)
            sheets.append({ overlay, StripCorners::overlayStyle(radius) });
        return sheets;
    }
};

class TestStripBandSheet : public QObject
{
    Q_OBJECT

private slots:
    void cornersComeFromTheRowAndLookAsTheirOwnSheets_data();
    void cornersComeFromTheRowAndLookAsTheirOwnSheets();
    void closeButtonComesFromTheRow_data();
    void closeButtonComesFromTheRow();
    void effectFrameCarriesNoSheetButItsCorners();
    void contactSheets();
};

void TestStripBandSheet::cornersComeFromTheRowAndLookAsTheirOwnSheets_data()
{
    QTest::addColumn<QString>("kind");
    // The fraction handed to StripCorners::radius() with the strip's width. It has to match what
    // the strip type uses, or the reference sheets may be drawn at another radius.
    QTest::addColumn<double>("share");
    QTest::newRow("input") << "Input" << 0.04;
    QTest::newRow("loopback") << "Loopback" << 0.06;
    QTest::newRow("output") << "Output" << 0.06;
    QTest::newRow("effect") << "Effect strips" << 0.04;
    QTest::newRow("mobile") << "Mobile" << 0.06;
}

// A strip in a band sets no sheet for its corners; the band's row draws them
// as the strip's own sheets did, at each radius the strip's width gives, with
// the overlay shown over the name field.
void TestStripBandSheet::cornersComeFromTheRowAndLookAsTheirOwnSheets()
{
    QFETCH(QString, kind);
    QFETCH(double, share);
    // Must exist before sample() runs, to witness sheets set during construction.
    SheetHistory history;
    WorkspaceFixture fixture;
    Sample s = sample(kind, false);
    fixture.open(s.observers);
    // The cast is unchecked, so each band that sample() makes must derive from StripBandCore.
    QWidget* strip = static_cast<StripBandCore*>(s.band.get())->records().first()->strip;
    const Corners corners(strip);
    QVERIFY(corners.frame && corners.nameField);
    QList<int> radii;
    for (const QSize size : { QSize(560, 300), QSize(900, 480) }) {
        s.band->resize(size);
        s.band->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.band.get()));
        // Lets pending layout work finish, since the radius below is computed from the strip's
        // final width.
        QCoreApplication::processEvents();
        if (corners.overlay)
            corners.overlay->show();
        const int radius = StripCorners::radius(strip->width(), share);
        QVERIFY(radius > 0);
        radii.append(radius);
        for (const auto& [widget, sheet] : corners.ownSheets(0))
            QVERIFY2(widget->styleSheet().isEmpty(), qPrintable(QString("%1 at radius %2").arg(widget->objectName()).arg(radius)));
        // Laid out while it was built, before the band took it, the strip
        // marked its radius and parsed no sheet of its own.
        if (radii.size() == 1) {
            // Only the first pass can ask this: further down the test sets sheets itself, and
            // those would enter the history.
            for (const auto& [widget, sheet] : corners.ownSheets(0))
                QVERIFY2(history.of(widget).isEmpty(), qPrintable(widget->objectName()));
        }
        const QImage fromRow = strip->grab().toImage();
        // Without the radius the row's rules do not reach the widgets: the
        // reference is their own sheets alone.
        for (const auto& [widget, sheet] : corners.ownSheets(radius)) {
            // An invalid QVariant removes the dynamic property. A property change alone does not
            // restyle a widget; the setStyleSheet() call after it does, so the order matters.
            widget->setProperty("stripCorner", QVariant());
            widget->setStyleSheet(sheet);
        }
        const QImage fromOwnSheets = strip->grab().toImage();
        QCOMPARE(fromRow, fromOwnSheets);
        // Clears the sheets so the next pass finds them empty again. The property is not put back:
        // the second comparison relies on the strip marking its new radius when the band is
        // resized.
        for (const auto& [widget, sheet] : corners.ownSheets(radius))
            widget->setStyleSheet(QString());
    }
    // With equal radii the second pass would not show that the corners follow the width.
    QVERIFY2(radii.first() != radii.last(), "the strip's radius should change with the band's size");
}

// A strip's close button in a band that lets its strips be hidden takes its
// look from the band's row as from the sheet it had of its own.
void TestStripBandSheet::closeButtonComesFromTheRow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("input") << "Input";
    QTest::newRow("effect") << "Effect strips";
    QTest::newRow("mobile") << "Mobile";
}

void TestStripBandSheet::closeButtonComesFromTheRow()
{
    QFETCH(QString, kind);
    // The reference look, written out in full; a change to the row's close button rule needs the
    // same change here.
    const QString ownSheet("QPushButton {   background-color: transparent;   image: url(:/Icon/WidgetCloseBlack.png);}"
                           "QPushButton:hover {   border: 2px solid rgb(46, 46, 46);   border-radius: 3px;}");
    WorkspaceFixture fixture;
    Sample s = sample(kind, true);
    fixture.open(s.observers);
    s.band->resize(900, 480);
    s.band->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.band.get()));
    QWidget* strip = static_cast<StripBandCore*>(s.band.get())->records().first()->strip;
    QPushButton* button = nullptr;
    // The search covers nested children. A button without the property reads as false and is
    // passed over.
    for (QPushButton* candidate : strip->findChildren<QPushButton*>()) {
        if (candidate->property("stripClose").toBool())
            button = candidate;
    }
    QVERIFY(button);
    QVERIFY(button->styleSheet().isEmpty());
    button->show();
    // A collapsed button would let the comparison pass without showing anything.
    QVERIFY(button->width() > 4);
    // Grabs both the strip and the button alone, and is called once before and once after the
    // button gets its own sheet.
    const auto looks = [strip, button] { return QList<QImage> { strip->grab().toImage(), button->grab().toImage() }; };
    const QList<QImage> fromRow = looks();
    button->setStyleSheet(ownSheet);
    QCOMPARE(fromRow, looks());
}

// An effect strip's frame takes its look from its corners alone: no sheet of
// its own in a band, and on its own only the corner sheet for its width (a
// sheet given while it is built is parsed, polished and replaced at its first
// layout, before it is drawn).
void TestStripBandSheet::effectFrameCarriesNoSheetButItsCorners()
{
    SheetHistory history;
    WorkspaceFixture fixture;
    Sample s = sample("Effect strips", false);
    EffectS1M1 alone(nullptr, "FX_3");
    alone.setChannelNameDefault("FX_3");
    fixture.open(s.observers + QList<WorkspaceObserver*> { &alone });
    s.band->resize(560, 300);
    s.band->show();
    // The width of 140 is repeated in the expected radius at the end, so the two must change
    // together.
    alone.resize(140, 280);
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(s.band.get()));
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    QWidget* inBand = static_cast<StripBandCore*>(s.band.get())->records().first()->strip;
    QCOMPARE(history.of(Corners(inBand).frame), QStringList());
    // Compares the whole history, so a second sheet fails the test even if it equals the first.
    QCOMPARE(history.of(Corners(&alone).frame), QStringList { StripCorners::frameStyle(StripCorners::radius(140, 0.04)) });
}

// Every band form at two sizes, all strips shown (hiding and border off, as
// the pages have them) and with the first strip taken out (hiding and border
// on, the box in the row), in both languages.
void TestStripBandSheet::contactSheets()
{
    // A variable that is set but empty also skips the test.
    if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
        QSKIP("QUORVIX_SCREENSHOT_DIR is not set");
    const QStringList kinds { "Input", "Loopback", "Output", "FX", "Mobile", "Easy" };
    for (const QString& language : { QString("English"), QString("Chinese") }) {
        WorkspaceFixture fixture;
        // Growing the vector moves the samples but not their bands, so the pointers kept in sheet
        // and observers stay good.
        std::vector<Sample> samples;
        QList<ScreenshotItem> sheet;
        QList<WorkspaceObserver*> observers;
        for (const QString& kind : kinds) {
            for (const QSize size : { QSize(560, 300), QSize(900, 480) }) {
                // The loop order fixes the layout of sheet: each kind adds four items, two sizes
                // times two states.
                for (const bool takenOut : { false, true }) {
                    samples.push_back(sample(kind, takenOut));
                    samples.back().band->resize(size);
                    observers.append(samples.back().observers);
                    sheet.append({ QString("%1 %2x%3%4")
                                       .arg(kind)
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(takenOut ? ", first strip out" : ""),
                                   samples.back().band.get() });
                }
            }
        }
        fixture.open(observers);
        for (Sample& s : samples) {
            auto* core = static_cast<StripBandCore*>(s.band.get());
            dynamic_cast<AppSettingsObserver*>(core)->settingsChanged(core->objectName(), "Language", language);
            // True for the samples built with takenOut, so it picks those that lose their first
            // strip.
            if (core->isAdditionVisible()) {
                QWidget* first = core->records().first()->strip;
                // The strip is known only as a QWidget, so the method is called by name; if the
                // name or argument types do not match, the call fails at run time, not at compile
                // time.
                QMetaObject::invokeMethod(first, "attributeChanged", Q_ARG(QString, core->stripName(first)),
                                          Q_ARG(QString, "Hide"), Q_ARG(QString, "1"));
            }
        }
        // Runs the events queued by the language change and the hiding before the images are
        // taken.
        QTest::qWait(0);
        // Kind k owns items 4k to 4k+3: "Output", at k = 2, takes 8 to 11 and in English is saved
        // as "strip-band-output-english".
        for (int k = 0; k < kinds.size(); ++k)
            saveContactSheet(sheet.mid(4 * k, 4), "strip-band-" + kinds[k].toLower() + "-" + language.toLower(), 2);
        // Built directly, not through sample(), and shown at a tall and a small size.
        FieldOriginS2M1 column;
        column.resize(300, 420);
        FieldOriginS2M1 narrowColumn;
        narrowColumn.resize(200, 200);
        QTest::qWait(0);
        saveContactSheet({ { "FieldOriginS2M1 300x420", &column }, { "FieldOriginS2M1 200x200", &narrowColumn } },
                         "strip-band-column-" + language.toLower(), 2);
    }
}

// Supplies main() with the QApplication that widgets need; the moc include follows because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestStripBandSheet)
#include "tst_stripbandsheet.moc"
