#include "support/ImageDifference.h"
#include "support/PaintRecorder.h"
#include "widgets/display/MeterClock.h"
#include "widgets/display/MeterSurface.h"
#include "widgets/display/VolumeMeterS1M1.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A row of strips as a band holds them: a frame per strip with a meter and a
// label in it, the meters at levels of their own. One row is painted through
// a surface, its twin without; the same changes go to both.
struct Row
{
    explicit Row(bool onSurface)
    {
        window.resize(380, 300);
        window.setStyleSheet("QFrame { background: rgb(31, 31, 31); } QLabel { color: white; }");
        host = new QWidget(&window);
        host->setGeometry(5, 5, 370, 290);
        if (onSurface)
            surface = new MeterSurface(host);
        for (int i = 0; i < 3; ++i) {
            auto* strip = new QFrame(host);
            strip->setGeometry(10 + 120 * i, 10, 110, 270);
            auto* meter = new VolumeMeterS1M1(strip);
            meter->setGeometry(10, 10, 40, 230);
            auto* label = new QLabel(QString("strip %1").arg(i), strip);
            label->setGeometry(55, 100, 50, 20);
            strips.append(strip);
            meters.append(meter);
            labels.append(label);
        }
        coverAll();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        feed(-200);
    }

    void coverAll()
    {
        if (surface)
            surface->cover(host->findChildren<LevelMeter*>());
    }

    void feed(int level)
    {
        for (int i = 0; i < meters.size(); ++i) {
            if (meters[i]) {
                meters[i]->setVolume(level - 80 * i);
                meters[i]->setVolumeBack(level - 80 * i - 50);
            }
        }
        settle();
    }

    void settle()
    {
        for (int frame = 0; frame < 3; ++frame) {
            for (LevelMeter* meter : host->findChildren<LevelMeter*>())
                meter->in_mTimerMeter_timeout();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // What the window holds, after the repaints its changes asked for.
    QImage shown() const
    {
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWidget window;
    QWidget* host = nullptr;
    MeterSurface* surface = nullptr;
    QList<QFrame*> strips;
    QList<QPointer<VolumeMeterS1M1>> meters;
    QList<QLabel*> labels;
};

} // namespace

class MeterSurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    // After each change, what the window shows is what it shows with every
    // meter painting itself, and as a fresh paint of it.
    void looksAsTheMetersPaintingThemselves_data()
    {
        QTest::addColumn<std::function<void(Row&)>>("change");
        const auto row = [](const char* name, std::function<void(Row&)> change) {
            QTest::newRow(name) << change;
        };
        row("levels move", [](Row& r) { r.feed(-40); r.feed(-500); r.feed(-90); });
        row("a strip moves", [](Row& r) { r.strips[1]->move(r.strips[1]->pos() + QPoint(7, 3)); });
        row("strips swap places", [](Row& r) {
            const QPoint first = r.strips[0]->pos();
            r.strips[0]->move(r.strips[2]->pos());
            r.strips[2]->move(first);
        });
        row("a meter grows", [](Row& r) { r.meters[0]->resize(52, 250); });
        row("a strip hides", [](Row& r) { r.strips[1]->hide(); });
        row("a strip hides and shows again", [](Row& r) {
            r.strips[1]->hide();
            QCoreApplication::processEvents();
            r.feed(-30);
            r.strips[1]->show();
        });
        row("a meter hides", [](Row& r) { r.meters[2]->hide(); });
        row("a label lies over a meter", [](Row& r) {
            r.labels[0]->move(5, 60);
            r.labels[0]->raise();
        });
        row("a strip overlaps the next", [](Row& r) {
            r.strips[0]->resize(170, 270);
            r.strips[0]->raise();
        });
        row("a meter turns see-through", [](Row& r) { r.meters[1]->setBackgroundColor(Qt::transparent); });
        row("a meter goes", [](Row& r) { delete r.meters[1]; });
        row("a strip comes", [](Row& r) {
            auto* strip = new QFrame(r.host);
            strip->setGeometry(250, 40, 100, 200);
            auto* meter = new VolumeMeterS1M1(strip);
            meter->setGeometry(20, 20, 30, 150);
            strip->show();
            r.coverAll();
            meter->setVolume(-120);
        });
        row("the host is scrolled", [](Row& r) { r.host->move(-40, 5); });
    }
    void looksAsTheMetersPaintingThemselves()
    {
        QFETCH(std::function<void(Row&)>, change);
        Row painted(true);
        Row alone(false);
        for (Row* row : { &painted, &alone }) {
            change(*row);
            row->feed(-150);
            row->settle();
        }
        const QImage expected = alone.shown();
        QCOMPARE(largestDifference(painted.shown(), expected), 0);
        QCOMPARE(largestDifference(painted.window.grab().toImage().convertToFormat(QImage::Format_RGB32), expected), 0);
    }

    // A frame of the meters' clock with moving levels paints the surface once
    // and no meter, and leaves the window as a fresh paint of it.
    void levelsRepaintTheSurfaceOnly()
    {
        Row row(true);
        PaintRecorder onSurface(row.surface);
        std::vector<std::unique_ptr<PaintRecorder>> onMeters;
        for (VolumeMeterS1M1* meter : std::as_const(row.meters))
            onMeters.push_back(std::make_unique<PaintRecorder>(meter));
        for (VolumeMeterS1M1* meter : std::as_const(row.meters))
            meter->setVolume(meter->bar(0).displayed() * 10 + 30);
        MeterClock::instance().frame();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(onSurface.paints, 1);
        for (const auto& recorder : onMeters)
            QCOMPARE(recorder->paints, 0);
        // Only what changed: the rows between the numbers and the tops of the fills.
        int paintedPixels = 0;
        for (const QRect& rect : onSurface.painted)
            paintedPixels += rect.width() * rect.height();
        const QSize meter = row.meters[0]->size();
        QVERIFY2(paintedPixels < row.meters.size() * meter.width() * meter.height() / 2,
                 qPrintable(QString::number(paintedPixels)));
        // Falling, rising and at rest, a frame at a time.
        for (int frame = 0; frame < 60; ++frame) {
            if (frame % 20 == 0)
                row.meters[frame / 20]->setVolume(-10 * frame);
            MeterClock::instance().frame();
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(largestDifference(row.shown(), row.window.grab().toImage().convertToFormat(QImage::Format_RGB32)), 0);
    }

    // The surface covers only what shows of its meters, and none of a meter
    // that does not paint all of itself; with nothing to cover it hides.
    void coversWhatShowsOfItsMeters()
    {
        Row row(true);
        const auto meterArea = [&row](int i) {
            return QRect(row.meters[i]->mapTo(row.host, QPoint()), row.meters[i]->size());
        };
        QCOMPARE(row.surface->coveredRegion(), QRegion(meterArea(0)) + meterArea(1) + meterArea(2));
        row.labels[0]->move(5, 60);
        row.labels[0]->raise();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(row.surface->coveredRegion() & meterArea(0),
                 QRegion(meterArea(0)) - QRect(row.labels[0]->mapTo(row.host, QPoint()), row.labels[0]->size()));
        row.meters[1]->setBackgroundColor(Qt::transparent);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!row.surface->coveredRegion().intersects(meterArea(1)));
        row.meters[1]->setBackgroundColor(QColor(22, 22, 22));
        QCoreApplication::sendPostedEvents();
        QVERIFY(row.surface->coveredRegion().contains(meterArea(1)));
        for (QFrame* strip : std::as_const(row.strips))
            strip->hide();
        QCoreApplication::sendPostedEvents();
        QVERIFY(row.surface->coveredRegion().isEmpty());
        QVERIFY(row.surface->isHidden());
    }

    // The surface passes the mouse to what lies under it.
    void clicksReachTheMeters()
    {
        Row row(true);
        const QPoint inMeter = row.meters[0]->mapTo(&row.window, QPoint(20, 100));
        QCOMPARE(row.window.childAt(inMeter), row.meters[0].data());
    }
};

QTEST_MAIN(MeterSurfaceTest)
#include "tst_metersurface.moc"
