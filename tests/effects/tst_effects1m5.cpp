/*
 * Checks the compressor panel: what its controls send, what its setters show and how it draws a
 * curve that is computed elsewhere. build() gives each test a new panel with a recorder and no
 * workspace, as nothing here loads stored values. Curves come from curveFor(), which asks a
 * CompressorTool, and reach the panel through show(). The recorder separates the two directions:
 * user actions must produce triples, while setters called with emit off must leave it empty. The
 * remaining tests cover texts and layout sizes, and a contact sheet is made on request.
 */
#include "effects/EffectS1M5.h"

#include "dsp/CompressorTool.h"
#include "support/DialInput.h"
#include "support/Screenshot.h"
#include "support/TripleRecorder.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/display/Chart.h"

#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>

#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

AttributeTriple comp(const QString& attribute, const QString& value)
{
    return { "Effect_Compressor", attribute, value };
}

// The chart has two handles, and a curve names one to show and one to hide. The second name
// belongs to the handle used when the tool reports the red part, that is, when the point is on the
// clipped top.
const QString kHandle = "CompressorS1M1Default";
const QString kTopHandle = "CompressorS1M1Default1";

// A curve as the dialog computes it: threshold, make-up gain and input level
// in dB, ratio 4.
struct Curve
{
    QList<QPointF> green;
    QList<QPointF> red;
    QList<QPointF> gray;
    QPointF point;
    QString shown;
    QString hidden;
};

Curve curveFor(double threshold, double gain, int inputTenths)
{
    // Both axes run from -48 to 0, so the middle of the chart is at (-24, -24), where a handle
    // stays until a curve moves it.
    CompressorTool tool(-48, 0, -48, 0);
    tool.setMix(100);
    tool.setThreshold(threshold);
    tool.setRatio({ 4, 1 });
    tool.setGain(gain);
    // The input level is an integer in tenths of a dB: -200 means -20 dB, while threshold and gain
    // are plain dB. The points are read after all settings have been made, since they depend on
    // them.
    tool.setInputLevel(inputTenths);
    const bool top = tool.isRed();
    return { tool.greenPoints(), tool.redPoints(), tool.grayPoints(), tool.handlePoint(), top ? kTopHandle : kHandle,
             top ? kHandle : kTopHandle };
}

} // namespace

class TestEffectS1M5 : public QObject
{
    Q_OBJECT

    std::unique_ptr<EffectS1M5> mPanel;
    std::unique_ptr<TripleRecorder> mRecorder;

    template <typename T>
    T* child(const QString& name) const
    {
        // A missing child is logged by name, but null is still returned, so the log line tells
        // which lookup in a chain went wrong.
        T* found = mPanel->findChild<T*>(name);
        if (!found)
            qWarning() << "no child" << name;
        return found;
    }
    Chart* chart() const { return child<Chart>("widgetCompress"); }
    QWidget* holder() const { return child<QWidget>("compressWidget"); }
    QPushButton* bypass() const { return child<QPushButton>("compressBypass"); }
    DialS1M1* dial(const QString& name) const { return child<DialS1M1>(name); }

    // The marker is a series of one point, and at(0) gives its place in axis units, not in pixels.
    QPointF handlePosition(const QString& name) const { return chart()->handle(name)->marker->at(0); }
    bool handleVisible(const QString& name) const { return chart()->handle(name)->marker->isVisible(); }

    void show(Curve curve)
    {
        // The curve is this function's own copy, so the caller's lists stay as computed and can be
        // compared with the chart afterwards.
        mPanel->setCompressCurve(curve.green, curve.red, curve.gray, curve.point, curve.shown, curve.hidden);
    }

    // The panel as the Mobile page builder leaves it.
    void build()
    {
        mPanel = std::make_unique<EffectS1M5>(nullptr, QString());
        mPanel->setName("Effect_Compressor");
        mPanel->setChannelNameDefault("Compressor").setSaveNotify(false);
        mPanel->setFont(QFont());
        mPanel->resize(311, 644);
        // Attached after the set-up calls: the recorder holds what the panel sends from here on.
        mRecorder = std::make_unique<TripleRecorder>(mPanel.get());
    }

private slots:
    void init() { build(); }

    void cleanup()
    {
        mRecorder.reset();
        mPanel.reset();
    }

    void buildsTheFrontAsTheMobilePageShowsIt()
    {
        QCOMPARE(mPanel->objectName(), QString("Effect_Compressor"));
        QCOMPARE(mPanel->observerName(), QString("Effect_Compressor"));
        QVERIFY(!child<QLineEdit>("lineEditCompress")->isEnabled());
        QCOMPARE(child<QLineEdit>("lineEditCompress")->text(), QString("Compress"));
        QCOMPARE(dial("dialThreshold")->value(), -30.0f);
        QCOMPARE(dial("dialGain")->value(), 0.0f);
        QVERIFY(holder()->styleSheet().contains(":/Image/PushButtonGroup/PBG3_0.png"));
        QVERIFY(bypass()->isCheckable() && !bypass()->isChecked());
        // The grid without text, both handles in the middle, locked.
        QVERIFY(chart()->axisLabels().isEmpty());
        for (const QString& name : { kHandle, kTopHandle }) {
            QVERIFY2(chart()->handle(name), qPrintable(name));
            QCOMPARE(handlePosition(name), QPointF(-24, -24));
            QVERIFY(chart()->handle(name)->marker->property("LockX").toBool());
            QVERIFY(!chart()->handle(name)->horizontalGuide->isVisible());
        }
        for (const char* series : { "Green", "Red", "Gray" })
            QVERIFY(chart()->lineSeries(series));
        QCOMPARE(chart()->lineSeries("Red")->pen().color(), QColor(67, 207, 124));
        QCOMPARE(chart()->lineSeries("Gray")->pen().color(), QColor(142, 142, 142));
        QCOMPARE(mRecorder->triples(), Triples {});
    }

    // The main window mirrors device reports and the dialog's changes with
    // emit off; a setter only reports when asked to.
    void settersShowWithoutTheControlsSignal_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("emitSignal");
        QTest::addColumn<double>("shown");
        QTest::addColumn<Triples>("expected");
        QTest::newRow("device switch 0: not bypassed") << "Bypass" << 0.0 << false << 0.0 << Triples {};
        QTest::newRow("device switch 1: bypassed") << "Bypass" << 1.0 << false << 1.0 << Triples {};
        QTest::newRow("bypass with emit") << "Bypass" << 1.0 << true << 1.0 << Triples { comp("Bypass", "1") };
        QTest::newRow("threshold") << "Threshold" << -12.0 << false << -12.0 << Triples {};
        QTest::newRow("threshold with emit") << "Threshold" << -7.0 << true << -7.0
                                             << Triples { comp("Threshold", "-7") };
        QTest::newRow("threshold below the knob") << "Threshold" << -40.0 << false << -30.0 << Triples {};
        // A value above the range is not moved to the upper end. The dial stays where it was, at
        // its starting value of -30, just as it does for -40. Gain behaves alike: 37 leaves it at
        // 0.
        QTest::newRow("threshold above the knob") << "Threshold" << 3.0 << false << -30.0 << Triples {};
        QTest::newRow("gain") << "Gain" << 14.0 << false << 14.0 << Triples {};
        QTest::newRow("gain with emit") << "Gain" << 21.5 << true << 21.5 << Triples { comp("Gain", "21.5") };
        QTest::newRow("gain below the knob") << "Gain" << -1.0 << false << 0.0 << Triples {};
        QTest::newRow("gain above the knob") << "Gain" << 37.0 << false << 0.0 << Triples {};
    }

    void settersShowWithoutTheControlsSignal()
    {
        QFETCH(QString, setter);
        QFETCH(double, value);
        QFETCH(bool, emitSignal);
        QFETCH(double, shown);
        QFETCH(Triples, expected);
        if (setter == "Bypass") {
            // What the main window passes for a device switch report: bypass
            // for every value but 0.
            mPanel->setBypass(value != 0, emitSignal);
            QCOMPARE(bypass()->isChecked(), shown != 0);
            const QString picture = shown != 0 ? "PBG3_1.png" : "PBG3_0.png";
            QCOMPARE(holder()->styleSheet(),
                     QString("QWidget#compressWidget{image:url(:/Image/PushButtonGroup/%1);}").arg(picture));
        } else if (setter == "Threshold") {
            mPanel->setThreshold(float(value), emitSignal);
            QCOMPARE(dial("dialThreshold")->value(), float(shown));
        } else {
            mPanel->setGain(float(value), emitSignal);
            QCOMPARE(dial("dialGain")->value(), float(shown));
        }
        QCOMPARE(mRecorder->triples(), expected);
    }

    void userChangesAreItsOnlyReports()
    {
        bypass()->click();
        QVERIFY(holder()->styleSheet().contains("PBG3_1.png"));
        bypass()->click();
        QVERIFY(holder()->styleSheet().contains("PBG3_0.png"));
        QVERIFY(DialInput::wheel(dial("dialThreshold"), 120));
        QVERIFY(DialInput::wheel(dial("dialGain"), 120));
        // MORE does not keep an open or closed state. Both clicks send "Show" with "1", and
        // whoever receives it has to do the toggling.
        child<QPushButton>("buttonMore")->click();
        child<QPushButton>("buttonMore")->click();
        // One wheel notch takes the threshold from -30 to -29 and the gain from 0 to 1. The
        // parentheses around the list are needed because the macro would otherwise take its commas
        // as argument separators.
        QCOMPARE(mRecorder->triples(),
                 (Triples { comp("Bypass", "1"), comp("Bypass", "0"), comp("Threshold", "-29"), comp("Gain", "1"),
                            comp("Show", "1"), comp("Show", "1") }));
    }

    void theCurveMovesOnlyTheShownHandle()
    {
        // An input of -20 dB is 10 dB over the threshold of -30. At ratio 4 that leaves 2.5 dB, so
        // the output is about -27.5 dB, well below the top, and the first handle is used.
        const Curve below = curveFor(-30, 0, -200);
        QCOMPARE(below.shown, kHandle);
        show(below);
        QCOMPARE(handlePosition(kHandle), below.point);
        QCOMPARE(handlePosition(kTopHandle), QPointF(-24, -24));
        QVERIFY(handleVisible(kHandle));
        QVERIFY(!handleVisible(kTopHandle));
        QCOMPARE(chart()->lineSeries("Green")->points(), below.green);
        QCOMPARE(chart()->lineSeries("Red")->points(), QList<QPointF> {});
        QCOMPARE(chart()->lineSeries("Gray")->points(), below.gray);

        // On the clipped top the other handle shows; the first keeps its place.
        const Curve top = curveFor(-10, 20, -50);
        // An input of -5 dB is 5 dB over the threshold of -10, which ratio 4 reduces to 1.25 dB.
        // With 20 dB of gain the output would be 11.25 dB, beyond the axis end at 0, so the point
        // lies on the clipped top. This check makes sure the numbers still produce that case.
        QCOMPARE(top.shown, kTopHandle);
        show(top);
        QCOMPARE(handlePosition(kTopHandle), top.point);
        QCOMPARE(handlePosition(kHandle), below.point);
        QVERIFY(handleVisible(kTopHandle));
        QVERIFY(!handleVisible(kHandle));
        QCOMPARE(chart()->lineSeries("Red")->points(), top.red);
        // Without this, the comparison above could pass with two empty lists and prove nothing
        // about the red line.
        QVERIFY(!top.red.isEmpty());
        QCOMPARE(mRecorder->triples(), Triples {});
    }

    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        const QStringList english { "Compressor", "Threshold", "Small", "Large", "Gain", "Min", "Max", "MORE" };
        QTest::newRow("English") << "English" << english;
        QTest::newRow("Chinese") << "Chinese"
                                 << QStringList { "压缩", "压缩阈值", "小", "大", "增益", "小", "大", "更多设置" };
        // An unknown language leaves the last texts standing.
        QTest::newRow("other") << "French" << english;
    }

    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        // English first gives the "French" row known texts to keep.
        mPanel->settingsChanged("", "Language", "English");
        // Another setting that happens to carry a language name as its value must not change the
        // texts.
        mPanel->settingsChanged("", "ScaleFactor", "Chinese");
        mPanel->settingsChanged("", "Language", language);
        QStringList shown { child<QLineEdit>("lineEditCompress")->text() };
        for (const char* label :
             { "labelThreshold", "labelThresholdSmall", "labelThresholdLarge", "labelGain", "labelGainMin",
               "labelGainMax" })
            shown << child<QLabel>(label)->text();
        shown << child<QPushButton>("buttonMore")->text();
        QCOMPARE(shown, texts);
    }

    void layoutFollowsTheSize()
    {
        mPanel->show();
        mPanel->resize(200, 500);
        QCOMPARE(child<QLineEdit>("lineEditCompress")->geometry(), QRect(0, 0, 200, 40));
        QCOMPARE(chart()->geometry(), QRect(20, 52, 160, 120));
        // The grid keeps a fifth of the chart's height as its inset.
        QCOMPARE(chart()->chart()->margins(), QMargins(24, 24, 24, 24));
        // The 50 pixel dial is centred in a width of 200, which leaves 75 on either side; the two
        // captions below fill exactly those sides.
        QCOMPARE(dial("dialThreshold")->geometry(), QRect(75, 217, 50, 50));
        QCOMPARE(child<QLabel>("labelThresholdSmall")->geometry(), QRect(0, 247, 75, 25));
        // Large begins after the knob's last column.
        QCOMPARE(child<QLabel>("labelThresholdLarge")->geometry(), QRect(125, 247, 75, 25));
        // v = int(500 x 0.19) x 1.2 = 114; v x 35 / 60 = 66 high from 440
        // would end below the panel: the holder is the 60 that fit, and
        // 60 x 60 / 35 = 102 wide, centred.
        QCOMPARE(holder()->geometry(), QRect(49, 440, 102, 60));
        // MORE has the bypass button's size of a 114 x 66 holder (grid
        // columns 11 : 38 : 11, rows 11 : 14 : 10) and ends where the holder begins.
        const QRect more = child<QPushButton>("buttonMore")->geometry();
        // The width is 114 x 38 / 60 = 72.2 and the height 66 x 14 / 35 = 26.4, both cut to whole
        // pixels. The uncut 114 x 66 holder counts here, not the 102 x 60 one that is placed.
        QCOMPARE(more.size(), QSize(72, 26));
        // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row
        // below it.
        QCOMPARE(more.bottom() + 1, holder()->y());
        // The bypass button follows the holder as placed: 102 x 38 / 60 is about 64.
        QVERIFY(bypass()->width() > 60);
        QVERIFY(mPanel->styleSheet().contains("border-top-left-radius: 8px;"));
    }

    void contactSheet()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("only when looking at pictures");
        QList<std::shared_ptr<EffectS1M5>> panels;
        QList<ScreenshotItem> items;
        for (const QString& language : { QString("English"), QString("Chinese") }) {
            for (const bool top : { false, true }) {
                auto panel = std::make_shared<EffectS1M5>(nullptr, "Effect_Compressor");
                panel->setFont(QFont());
                panel->resize(311, 644);
                panel->settingsChanged("Effect_Compressor", "Language", language);
                // The first case again lies below the top, the second uses the clipped numbers of
                // the handle test. Bypass is switched along with it, so four pictures show both
                // curves and both bypass frames.
                Curve curve = top ? curveFor(-10, 20, -50) : curveFor(-30, 0, -150);
                panel->setCompressCurve(curve.green, curve.red, curve.gray, curve.point, curve.shown, curve.hidden);
                panel->setBypass(top, false);
                // Keeps the panel alive, since the item holds just a pointer to it.
                panels << panel;
                items << ScreenshotItem(language + (top ? " top, bypassed" : " below the top"), panel.get());
            }
        }
        saveContactSheet(items, "effect_compressor", 4);
    }
};

QTEST_MAIN(TestEffectS1M5)
#include "tst_effects1m5.moc"
