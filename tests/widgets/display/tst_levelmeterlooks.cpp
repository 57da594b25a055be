#include "support/ImageDifference.h"
#include "support/PaintRecorder.h"
#include "support/Screenshot.h"
#include "widgets/display/MeterSurface.h"
#include "widgets/display/VolumeMeterS1M1.h"
#include "widgets/display/VolumeMeterS1M2.h"
#include "widgets/display/VolumeMeterS1M3.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"
#include "widgets/display/VolumeMeterS1M6.h"
#include "widgets/display/VolumeMeterS1M7.h"
#include "widgets/display/VolumeMeterS1M8.h"
#include "widgets/display/VolumeMeterS2M1.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <QScreen>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const QColor kDark(60, 60, 60);
const QColor kLit(246, 72, 71);

void showAndSettle(QWidget& widget)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCoreApplication::processEvents();
}

// A meter at rest with nothing left to paint: whatever it paints from here
// on comes from what the test does next, however late the earlier paints ran.
void paintEverythingPending(LevelMeter& meter)
{
    QTRY_VERIFY(!meter.isAnimating());
    meter.repaint();
}

// Runs every repaint asked for so far: a meter off the clock that asked for
// none paints nothing here.
void paintWhatIsAsked()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A meter of that size shown, at the level it is given, with nothing left to paint.
void showAtRest(LevelMeter& meter, QSize size, const std::function<void()>& setLevel = {})
{
    meter.resize(size);
    showAndSettle(meter);
    if (setLevel)
        setLevel();
    paintEverythingPending(meter);
}

QColor pixel(QWidget& widget, QPoint at)
{
    return widget.grab().toImage().pixelColor(at);
}

bool isDark(const QColor& colour)
{
    return colour == kDark;
}

// A meter of one class and how to feed it one level on all its bars.
struct FedMeter
{
    std::unique_ptr<LevelMeter> meter;
    std::function<void(int)> feed;
};

FedMeter fedMeter(const QString& kind, bool ticksHidden = false)
{
    if (kind == "S1M1" || kind == "S1M6") {
        auto* m = kind == "S1M1" ? new VolumeMeterS1M1 : new VolumeMeterS1M6;
        m->setScaleLineHidden(ticksHidden);
        return { std::unique_ptr<LevelMeter>(m), [m](int level) {
                    m->setVolume(level);
                    m->setVolumeBack(level - 70);
                } };
    }
    if (kind == "S1M2") {
        auto* m = new VolumeMeterS1M2;
        m->setScaleLineHidden(ticksHidden);
        return { std::unique_ptr<LevelMeter>(m), [m](int level) {
                    m->setVolumeLeft(level);
                    m->setVolumeRight(level - 40);
                } };
    }
    if (kind == "S1M3") {
        auto* m = new VolumeMeterS1M3;
        m->setScaleLineHidden(ticksHidden);
        return { std::unique_ptr<LevelMeter>(m), [m](int level) {
                    m->setVolumeLeft(level, -6);
                    m->setVolumeRight(level, 4);
                } };
    }
    if (kind == "S1M4" || kind == "S1M5") {
        auto* m = kind == "S1M4" ? new VolumeMeterS1M4 : new VolumeMeterS1M5;
        m->setScaleLineHidden(ticksHidden);
        return { std::unique_ptr<LevelMeter>(m), [m](int level) { m->setVolume(level, -9); } };
    }
    if (kind == "S1M7" || kind == "S1M8") {
        auto* m = kind == "S1M7" ? new VolumeMeterS1M7 : new VolumeMeterS1M8;
        m->setScaleLineHidden(ticksHidden);
        return { std::unique_ptr<LevelMeter>(m), [m](int level) {
                    m->setVolumeLeft(level);
                    m->setVolumeRight(level - 25);
                } };
    }
    auto* m = new VolumeMeterS2M1;
    return { std::unique_ptr<LevelMeter>(m), [m](int level) { m->setVolume(level); } };
}

const QStringList kMeterKinds { "S1M1", "S1M6", "S1M2", "S1M3", "S1M4", "S1M5", "S1M7", "S1M8", "S2M1" };

// A rounded rectangle of a meter's bar: its background or its fill.
struct Outline
{
    QRect shape;
    qreal radius;
    QBrush brush;
};

// The horizontal meter's fill: green from the left, red at full scale.
Outline horizontalFill(const MeterChannel& bar)
{
    const QRect rect = bar.barRect();
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    gradient.setColorAt(0, QColor(0x00, 0x96, 0x41));
    gradient.setColorAt(0.7, QColor(0x0f, 0x96, 0x40));
    gradient.setColorAt(0.85, QColor(0xa7, 0x7d, 0x43));
    gradient.setColorAt(1, QColor(0xf6, 0x48, 0x47));
    const int width = int(std::lround(float(bar.displayed() + 60) * float(rect.width()) / 60.0f));
    return { QRect(rect.x(), rect.y(), width, rect.height()), qreal(rect.height() / 4), gradient };
}

// The bars of a meter as each class draws them, each outline traced whole
// with its brush, in the order they are drawn.
std::vector<Outline> outlinesOf(const QString& kind, const LevelMeter& meter)
{
    if (kind == "S2M1") {
        const MeterChannel& bar = meter.bar(0);
        std::vector<Outline> outlines { { bar.barRect(), 0.25 * bar.barRect().height(), kDark } };
        if (bar.displayed() != bar.floor())
            outlines.push_back(horizontalFill(bar));
        return outlines;
    }
    const MeterScale& scale = meter.bar(0).floor() == -90 ? MeterScale::ninety() : MeterScale::sixty();
    auto radius = [&kind](const QRect& bar) {
        const int width = bar.width();
        if (kind == "S1M1" || kind == "S1M2" || kind == "S1M7")
            return 0.1 * width;
        return kind == "S1M6" ? qreal(width / 4) : qreal(width / 3);
    };
    const bool mono = kind == "S1M1" || kind == "S1M6";
    std::vector<Outline> outlines;
    // The mono meters' second bar lies in the first one's place, on its background.
    for (int i = 0; i < (mono ? 1 : meter.barCount()); ++i)
        outlines.push_back({ meter.bar(i).barRect(), radius(meter.bar(i).barRect()), kDark });
    auto addFill = [&](int index, qreal fillRadius, bool translucent) {
        const MeterChannel& bar = meter.bar(index);
        if (bar.displayed() != bar.floor())
            outlines.push_back({ scale.fillRect(bar.barRect(), bar.displayed()), fillRadius,
                                 scale.gradient(bar.barRect(), translucent) });
    };
    if (mono) {
        addFill(1, 0.1 * meter.bar(1).barRect().width(), true);
        addFill(0, radius(meter.bar(0).barRect()), false);
        return outlines;
    }
    for (int i = 0; i < meter.barCount(); ++i)
        addFill(i, radius(meter.bar(i).barRect()), false);
    return outlines;
}

// The meter rendered at offset on a white picture of ratio device pixels per pixel.
QImage rendered(LevelMeter& meter, int ratio, QPoint offset)
{
    QImage image((meter.size() + QSize(2 * offset.x(), 2 * offset.y())) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    meter.render(&image, offset);
    return image;
}

// The same with the meter's background and its outlines drawn by the painter.
QImage traced(const std::vector<Outline>& outlines, QSize size, int ratio, QPoint offset)
{
    QImage image((size + QSize(2 * offset.x(), 2 * offset.y())) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(offset);
    painter.fillRect(QRect(QPoint(0, 0), size), QColor(22, 22, 22));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Outline& outline : outlines) {
        painter.setBrush(outline.brush);
        painter.drawRoundedRect(outline.shape, outline.radius, outline.radius);
    }
    return image;
}

// The first pixel of area (logical) where two pictures differ, described.
QString firstDifference(const QImage& one, const QImage& other, const QRect& area, int ratio)
{
    const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                return QString("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(one.pixel(x, y), 8, 16)
                    .arg(other.pixel(x, y), 8, 16);
        }
    }
    return {};
}

} // namespace

class TestLevelMeterLooks : public QObject
{
    Q_OBJECT

private slots:
    void columnLayouts()
    {
        VolumeMeterS1M1 meter;
        meter.resize(100, 200);
        showAndSettle(meter);
        QCOMPARE(meter.readout(0).rect(), QRect(10, 0, 34, 20));
        QCOMPARE(meter.lamp(0).rect(), QRect(10, 24, 34, 4));
        QCOMPARE(meter.bar(0).barRect(), QRect(10, 30, 34, 166));
        QCOMPARE(meter.bar(1).barRect(), QRect(10, 30, 34, 166));

        VolumeMeterS1M6 mirrored;
        mirrored.resize(100, 200);
        showAndSettle(mirrored);
        QCOMPARE(mirrored.bar(0).barRect(), QRect(56, 30, 34, 166));

        meter.setHeightRatio(0, 0, 10, 0, 80, 0);
        QCOMPARE(meter.lamp(0).rect(), QRect(10, 10, 34, 20));
        QCOMPARE(meter.bar(0).barRect(), QRect(10, 30, 34, 160));
        meter.setWidthRatio(0, 50, 0, 50);
        QCOMPARE(meter.bar(0).barRect().x(), 0);
        QCOMPARE(meter.bar(0).barRect().width(), 50);
    }

    void stereoAndGainedLayouts()
    {
        VolumeMeterS1M2 stereo;
        stereo.resize(100, 200);
        VolumeMeterS1M4 origin;
        origin.resize(100, 300);
        VolumeMeterS1M5 mirrored;
        mirrored.resize(100, 300);
        VolumeMeterS1M7 plain;
        plain.resize(100, 300);
        VolumeMeterS1M3 four;
        four.resize(100, 300);
        for (QWidget* widget : std::initializer_list<QWidget*> { &stereo, &origin, &mirrored, &plain, &four })
            showAndSettle(*widget);
        // margin 5, bar 18, gap 16, scale 22: 5 | 18 | 16 | 22 | 16 | 18 | 5
        QCOMPARE(stereo.bar(0).barRect(), QRect(5, 30, 18, 166));
        QCOMPARE(stereo.bar(1).barRect(), QRect(77, 30, 18, 166));
        // scale 50 | gap 6 | origin 20 | gap 12 | gained 12; lamp 9, gap 6, bar 279
        QCOMPARE(origin.lamp(0).rect(), QRect(56, 0, 20, 9));
        QCOMPARE(origin.bar(0).barRect(), QRect(56, 15, 20, 279));
        QCOMPARE(origin.bar(1).barRect(), QRect(88, 15, 12, 279));
        QCOMPARE(mirrored.bar(1).barRect().x(), 0);
        QCOMPARE(mirrored.bar(0).barRect().x(), 24);
        // 20 bar | 15 gap | 30 scale | 15 gap | 20 bar, no outer margin
        QCOMPARE(plain.bar(0).barRect(), QRect(0, 15, 20, 279));
        QCOMPARE(plain.bar(1).barRect(), QRect(80, 15, 20, 279));
        // 12 | 7 | 8 | 8 | 30 | 8 | 8 | 7 | 12 starting at 0
        QCOMPARE(four.bar(0).barRect().x(), 0);
        QCOMPARE(four.bar(1).barRect().x(), 19);
        QCOMPARE(four.bar(3).barRect().x(), 73);
        QCOMPARE(four.bar(2).barRect(), QRect(88, 15, 12, 279));
    }

    void verticalFillFollowsTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("fillTop");
        QTest::newRow("-30 dB") << -300 << 30 + 83;
        QTest::newRow("0 dB") << 0 << 30;
        QTest::newRow("-59 dB") << -590 << 30 + 163;
    }
    void verticalFillFollowsTheLevel()
    {
        QFETCH(int, level);
        QFETCH(int, fillTop);
        VolumeMeterS1M1 meter;
        meter.resize(100, 200);
        showAndSettle(meter);
        meter.setVolume(level);
        const int x = meter.bar(0).barRect().center().x();
        QVERIFY(isDark(pixel(meter, QPoint(x, fillTop - 2))) || fillTop == 30);
        QVERIFY(!isDark(pixel(meter, QPoint(x, fillTop + 1))));
        QVERIFY(isDark(pixel(meter, QPoint(x, meter.bar(0).barRect().bottom()))));
    }

    void horizontalFillAndLamp()
    {
        VolumeMeterS2M1 meter;
        meter.resize(300, 100);
        showAndSettle(meter);
        QCOMPARE(meter.bar(0).barRect(), QRect(6, 38, 270, 34));
        QCOMPARE(meter.lamp(0).rect(), QRect(279, 38, 6, 34));
        meter.setVolume(-300);
        const QRect bar = meter.bar(0).barRect();
        const int y = bar.center().y();
        // -30 dB fills exactly half of the bar: 135 of 270 pixels.
        QVERIFY(!isDark(pixel(meter, QPoint(bar.x() + 133, y))));
        QVERIFY(isDark(pixel(meter, QPoint(bar.x() + 137, y))));
        QVERIFY(isDark(pixel(meter, meter.lamp(0).rect().center())));
        meter.setVolume(1);
        QCOMPARE(pixel(meter, meter.lamp(0).rect().center()), kLit);
    }

    void ignoredAndRestingMetersDoNotPaint()
    {
        VolumeMeterS1M1 meter;
        showAtRest(meter, QSize(60, 300), [&] { meter.setVolume(-300); });
        PaintRecorder recorder(&meter);
        meter.setVolume(2);
        meter.setVolume(-300);
        meter.setVolume(-291);
        QVERIFY(!meter.isAnimating());
        paintWhatIsAsked();
        QCOMPARE(recorder.paints, 0);
    }

    // Levels that arrive within one frame of the meter clock are painted once.
    void levelsWithinAFrameArePaintedOnce()
    {
        VolumeMeterS1M1 meter;
        meter.resize(60, 300);
        showAndSettle(meter);
        QTRY_VERIFY(!meter.isAnimating());
        PaintRecorder recorder(&meter);
        meter.setVolume(-400);
        meter.setVolume(-300);
        meter.setVolume(-200);
        QVERIFY(meter.isAnimating());
        meter.in_mTimerMeter_timeout();
        QTRY_COMPARE(recorder.paints, 1);
        QVERIFY(!meter.isAnimating());
        paintWhatIsAsked();
        QCOMPARE(recorder.paints, 1);
        QVERIFY(recorder.painted.contains(meter.bar(0).barRect().center()));
    }

    // A level change repaints its bars: an opaque meter the one rectangle
    // around them (what lies between is its own), a see-through one only the
    // bars, so that the widgets behind it repaint no more.
    void aLevelRepaintsOnlyAroundItsBars_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::newRow("opaque") << QColor(22, 22, 22);
        QTest::newRow("see-through") << QColor(Qt::transparent);
    }
    void aLevelRepaintsOnlyAroundItsBars()
    {
        QFETCH(QColor, background);
        VolumeMeterS1M7 meter;
        meter.setBackgroundColor(background);
        showAtRest(meter, QSize(100, 300));
        PaintRecorder recorder(&meter);
        meter.setVolumeLeft(-300);
        meter.setVolumeRight(-120);
        QTRY_VERIFY(recorder.paints > 0);
        const QRegion bars = QRegion(meter.bar(0).barRect()) + meter.bar(1).barRect();
        const QRegion allowed = background.alpha() == 255 ? QRegion(bars.boundingRect()) : bars;
        QCOMPARE(recorder.painted.subtracted(allowed), QRegion());
    }

    // A hidden gained bar still follows its levels (it shows them when it
    // shows again) but its rises, falls and clip lamp paint nothing.
    void aHiddenGainedBarPaintsNothing()
    {
        VolumeMeterS1M4 meter;
        meter.setGainedHidden(true);
        showAtRest(meter, QSize(100, 300), [&] { meter.setVolume(-300, 0); });
        PaintRecorder recorder(&meter);
        meter.setVolume(-300, 20);
        meter.setVolume(-300, 32);
        while (meter.isAnimating())
            meter.in_mTimerMeter_timeout();
        paintWhatIsAsked();
        QCOMPARE(recorder.paints, 0);
        QVERIFY(meter.lamp(1).isLit());
        QCOMPARE(meter.bar(1).displayed(), 0);
        meter.setVolume(-200, 30);
        paintWhatIsAsked();
        meter.in_mTimerMeter_timeout();
        QTRY_VERIFY(recorder.paints > 0);
        QCOMPARE(recorder.painted.subtracted(meter.bar(0).barRect()), QRegion());
    }

    // On a short bar a decibel can be less than a pixel row: a rise that
    // changes no pixel paints nothing, and every other rise still paints.
    void risesWithinARowDoNotPaint()
    {
        VolumeMeterS1M7 meter;
        showAtRest(meter, QSize(70, 50), [&] { meter.setVolumeLeft(-700); });
        int unchanged = 0;
        for (int level = -600; level <= 0; level += 10) {
            const QImage before = meter.grab().toImage();
            PaintRecorder recorder(&meter);
            meter.setVolumeLeft(level);
            meter.in_mTimerMeter_timeout();
            QCoreApplication::processEvents();
            const int paints = recorder.paints;
            meter.removeEventFilter(&recorder);
            const bool same = meter.grab().toImage() == before;
            unchanged += int(same);
            QVERIFY2(same == (paints == 0), qPrintable(QString("level %1: %2 paints").arg(level).arg(paints)));
        }
        QVERIFY(unchanged > 0);
    }

    void peakNumberRepaintsItsArea()
    {
        VolumeMeterS1M2 meter;
        showAtRest(meter, QSize(80, 300));
        PaintRecorder recorder(&meter);
        meter.setVolumeRight(-100);
        QTRY_VERIFY(recorder.paints > 0);
        QVERIFY(recorder.painted.intersects(meter.readout(1).rect()));
        QVERIFY(recorder.painted.intersects(meter.bar(1).barRect()));
        QVERIFY(!recorder.painted.intersects(meter.bar(0).barRect()));
    }

    // A strip's style sheet reaches the meters inside it. A meter with an
    // opaque background still repaints alone, so a level change does not
    // repaint the strip behind it; a translucent one repaints what is behind
    // it. Either way the window shows what a full paint shows.
    void levelChangesUnderAStyledStrip_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("stripRepainted");
        QTest::newRow("opaque") << QColor(22, 22, 22) << false;
        QTest::newRow("translucent") << QColor(0, 0, 0, 0) << true;
    }
    void levelChangesUnderAStyledStrip()
    {
        QFETCH(QColor, background);
        QFETCH(bool, stripRepainted);
        QFrame strip;
        strip.setObjectName("strip");
        strip.setStyleSheet("QFrame#strip { background: rgb(48, 52, 60); } QWidget { background: transparent; }");
        strip.resize(90, 280);
        auto* meter = new VolumeMeterS1M1(&strip);
        meter->setBackgroundColor(background);
        meter->setGeometry(10, 10, 70, 260);
        showAndSettle(strip);
        paintEverythingPending(*meter);
        QCoreApplication::processEvents();
        PaintRecorder stripPaints(&strip);
        PaintRecorder meterPaints(meter);
        meter->setVolume(-120);
        meter->setVolumeBack(-200);
        QTRY_VERIFY(meterPaints.paints > 0);
        QCOMPARE(stripPaints.paints > 0, stripRepainted);
        auto shown = [&strip] {
            return strip.screen()->grabWindow(strip.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        QTRY_COMPARE(shown(), strip.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // What the meters repaint piece by piece adds up to what a full paint shows.
    // Alone and inside a window at an offset: where an antialiased outline
    // lies in the window decides the pixels it covers.
    void partialRepaintsMatchAFullPaint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("place");
        for (const QString& kind : kMeterKinds) {
            for (const char* place : { "alone", "in a window", "on a surface" })
                QTest::addRow("%s %s", qPrintable(kind), place) << kind << QString(place);
        }
    }
    void partialRepaintsMatchAFullPaint()
    {
        QFETCH(QString, kind);
        QFETCH(QString, place);
        const bool inAWindow = place != "alone";
        QWidget window;
        FedMeter fed = fedMeter(kind);
        std::unique_ptr<LevelMeter>& meter = fed.meter;
        const std::function<void(int)>& feed = fed.feed;
        meter->resize(kind == "S2M1" ? QSize(260, 50) : QSize(70, 260));
        if (inAWindow) {
            window.resize(meter->width() + 30, meter->height() + 20);
            meter->setParent(&window);
            meter->move(13, 7);
        }
        if (place == "on a surface")
            (new MeterSurface(&window))->cover({ meter.get() });
        QWidget& shownWindow = inAWindow ? window : *meter;
        showAndSettle(shownWindow);
        // The second round shows the levels of the first again. It ends
        // falling, so the last frames' few rows are what the window shows.
        for (int round = 0; round < 2; ++round) {
            for (int level : { -300, -120, -450, 1, -80, -700, -33, -210, -5, -590, -560, -600, -20, -400 }) {
                feed(level);
                for (int i = 0; i < 7; ++i) {
                    meter->in_mTimerMeter_timeout();
                    QCoreApplication::processEvents();
                }
            }
        }
        // The offscreen screen grabs what the window holds; grab() paints anew.
        const QImage shown = shownWindow.screen()
                                 ->grabWindow(shownWindow.winId())
                                 .toImage()
                                 .copy(QRect(meter->mapTo(&shownWindow, QPoint(0, 0)), meter->size()))
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage painted = meter->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), painted.size());
        // A horizontal gradient painted from another span start may differ in
        // the last bits of a colour channel.
        const int difference = largestDifference(shown, painted);
        QVERIFY2(difference <= (kind == "S2M1" ? 3 : 0), qPrintable(QString::number(difference)));
    }

    // Every bar looks as its background and fill outlines traced whole with
    // their brushes, whatever rows the meter traces: at each level from empty
    // to clipped, at small and large sizes, at one and two device pixels per
    // pixel, placed off the picture's corner.
    void barsLookAsTheirOutlinesTraced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("ratio");
        for (const QString& kind : kMeterKinds) {
            const bool horizontal = kind == "S2M1";
            for (const QSize size : { horizontal ? QSize(260, 50) : QSize(36, 280),
                                      horizontal ? QSize(150, 31) : QSize(70, 97) }) {
                for (int ratio : { 1, 2 })
                    QTest::addRow("%s %dx%d at %d", qPrintable(kind), size.width(), size.height(), ratio)
                        << kind << size << ratio;
            }
        }
    }
    void barsLookAsTheirOutlinesTraced()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, size);
        QFETCH(int, ratio);
        FedMeter fed = fedMeter(kind, true);
        LevelMeter& meter = *fed.meter;
        meter.resize(size);
        showAndSettle(meter);
        const QPoint offset(3, 5);
        for (int level : { -600, -595, -590, -450, -333, -300, -120, -61, -33, -5, 0, 1 }) {
            fed.feed(level);
            const QImage shown = rendered(meter, ratio, offset);
            const QImage expected = traced(outlinesOf(kind, meter), size, ratio, offset);
            for (int i = 0; i < meter.barCount(); ++i) {
                QRect bar = meter.bar(i).barRect().translated(offset);
                // The horizontal meter's ticks reach into its bar's lower rows.
                if (kind == "S2M1")
                    bar.setHeight(bar.height() / 2);
                const QString difference = firstDifference(shown, expected, bar, ratio);
                QVERIFY2(difference.isEmpty(),
                         qPrintable(QString("level %1, bar %2 at %3").arg(level).arg(i).arg(difference)));
            }
        }
    }

    // Every meter at a few levels; with QUORVIX_SCREENSHOT_DIR set the rows are
    // saved for looking at.
    void screenshots_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("second");
        QTest::newRow("empty") << -600 << -600;
        QTest::newRow("minus30") << -300 << -450;
        QTest::newRow("minus5") << -50 << -120;
        QTest::newRow("clip") << 1 << -20;
    }
    void screenshots()
    {
        QFETCH(int, level);
        QFETCH(int, second);
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        auto add = [&](QWidget* meter, int width) {
            meter->setFixedSize(width, 240);
            layout->addWidget(meter);
        };
        auto* s1m1 = new VolumeMeterS1M1;
        auto* s1m6 = new VolumeMeterS1M6;
        auto* s1m2 = new VolumeMeterS1M2;
        auto* s1m3 = new VolumeMeterS1M3;
        auto* s1m4 = new VolumeMeterS1M4;
        auto* s1m5 = new VolumeMeterS1M5;
        auto* s1m7 = new VolumeMeterS1M7;
        auto* s1m8 = new VolumeMeterS1M8;
        auto* s2m1 = new VolumeMeterS2M1;
        add(s1m1, 50);
        add(s1m6, 50);
        add(s1m2, 80);
        add(s1m3, 100);
        add(s1m4, 60);
        add(s1m5, 60);
        add(s1m7, 80);
        add(s1m8, 80);
        layout->addWidget(s2m1);
        s2m1->setFixedSize(200, 50);
        s1m1->setVolume(level);
        s1m1->setVolumeBack(second);
        s1m6->setVolume(second);
        s1m6->setVolumeBack(level);
        s1m2->setVolumeLeft(level);
        s1m2->setVolumeRight(second);
        s1m3->setVolumeLeft(level, -6);
        s1m3->setVolumeRight(second, 6);
        s1m4->setVolume(level, -12);
        s1m5->setVolume(second, 3);
        s1m7->setVolumeLeft(level);
        s1m7->setVolumeRight(second);
        s1m8->setVolumeLeft(level);
        s1m8->setVolumeRight(second);
        s2m1->setVolume(level);
        showAndSettle(row);
        saveScreenshot(&row, QString("meters_%1").arg(QTest::currentDataTag()));
        QVERIFY(!row.grab().isNull());
    }
};

QTEST_MAIN(TestLevelMeterLooks)
#include "tst_levelmeterlooks.moc"
