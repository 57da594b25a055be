/*
 * Checks a picture widget that places small dots from a JSON layout over a drawn device and lights
 * a changing run of them. The layout is parsed into reference rectangles, and a resize scales
 * these to the widget. A tick then picks the end of the run, and the following paint draws it and
 * moves the start on. Seeded random generators make the runs repeatable, so a test can predict
 * them with a twin generator. Widgets are never shown: grab delivers the pending resize and paints
 * them, and has to come before the first tick.
 */
#include "settings/R74_PrivateWidget6.h"
#include "support/Screenshot.h"

#include <QImage>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

namespace {

// Rows of the picture's layout as (y, x positions), every lamp 3.4 x 3.4.
struct Row {
    double y;
    QList<double> xs;
};

// Gives 9 x 4 + 3 x 3 + 2 + 4 + 3 = 54 positions. Their order matters, because runs of dots are
// given as indexes into it.
QList<Row> layoutRows()
{
    QList<Row> rows;
    for (double y : { 111.46, 122.79, 134.13, 145.47, 156.81, 168.15, 179.49, 190.83, 202.16 })
        rows.append({ y, { 74.28, 88.45, 116.8, 130.97 } });
    for (double y : { 219.17, 227.68, 236.18 })
        rows.append({ y, { 43.1, 82.78, 122.47 } });
    rows.append({ 251.77, { 43.1, 82.78 } });
    rows.append({ 260.27, { 43.1, 82.78, 122.47, 162.15 } });
    rows.append({ 402.7, { 52.7, 102.7, 153.7 } });
    return rows;
}

bool isRed(const QColor& colour)
{
    // Leaves room for blending at the edges instead of asking for one exact colour.
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

// Which dots the picture shows: the elements whose centre is painted red.
QList<int> redDots(const QImage& image, const QList<QRectF>& dots)
{
    QList<int> shown;
    for (int i = 0; i < dots.size(); ++i) {
        // Reads the pixel at the rectangle's top left, rounded to whole pixels: at twice the size
        // the first dot, at (148.56, 222.92), is read at (149, 223).
        if (isRed(image.pixelColor(dots.at(i).topLeft().toPoint())))
            shown.append(i);
    }
    return shown;
}

QList<int> range(int from, int to)
{
    // Stays empty when to is not above from, so range(5, 3) matches a tick that draws nothing.
    QList<int> indices;
    for (int i = from; i < to; ++i)
        indices.append(i);
    return indices;
}

const QByteArray kTwoElements = "{\"groups\":[{\"y\":1,\"elements\":[{\"x\":10,\"y\":10,\"width\":4,\"height\":4},"
                                "{\"x\":20,\"y\":20,\"width\":4,\"height\":4}]}]}";

} // namespace

class TestDevicePicture : public QObject
{
    Q_OBJECT

private slots:
    void theLayoutHoldsEveryLampInFileOrder()
    {
        QList<QRectF> expected;
        for (const Row& row : layoutRows()) {
            for (double x : row.xs)
                expected.append(QRectF(x, row.y, 3.4, 3.4));
        }
        QCOMPARE(expected.size(), 54);
        R74_PrivateWidget6 picture;
        QCOMPARE(picture.elements(), expected);
        QCOMPARE(picture.size(), QSize(205, 427));
    }

    void parsingTakesWhatIsThere_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QRectF>>("expected");
        QTest::newRow("not JSON") << QByteArray("{\"groups\":[{") << QList<QRectF> {};
        QTest::newRow("empty") << QByteArray() << QList<QRectF> {};
        QTest::newRow("an array") << QByteArray("[1,2]") << QList<QRectF> {};
        QTest::newRow("no groups") << QByteArray("{\"rows\":[]}") << QList<QRectF> {};
        // A number written as text counts as missing too, so the height "7" becomes 0.
        QTest::newRow("missing numbers are 0")
            << QByteArray("{\"groups\":[{\"elements\":[{\"x\":5},{\"y\":2,\"width\":1,\"height\":\"7\"}]}]}")
            << QList<QRectF> { QRectF(5, 0, 0, 0), QRectF(0, 2, 1, 0) };
        // An entry that is no object still yields a rectangle of zeros and so keeps its index,
        // while a group that is no object adds nothing.
        QTest::newRow("entries that are not objects") << QByteArray("{\"groups\":[3,{\"elements\":[4,{\"x\":1}]}]}")
                                                      << QList<QRectF> { QRectF(0, 0, 0, 0), QRectF(1, 0, 0, 0) };
    }
    void parsingTakesWhatIsThere()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QRectF>, expected);
        QCOMPARE(R74_PrivateWidget6::parseLayout(text), expected);
    }

    void aLayoutThatIsNotJsonShowsTheDeviceWithoutDots()
    {
        QRandomGenerator random(7);
        R74_PrivateWidget6 picture(nullptr, "not json", &random);
        const QImage image = picture.grab().toImage();
        QVERIFY(picture.elements().isEmpty());
        picture.advanceDots();
        QCOMPARE(picture.firstDot(), 0);
        QCOMPARE(picture.endDot(), 0);
        // The device itself is drawn: its body covers the middle.
        QCOMPARE(image.pixelColor(102, 300).alpha(), 255);
    }

    void atTwiceTheSizeEveryDotIsTwiceAsLargeAndPlaced()
    {
        R74_PrivateWidget6 picture;
        // Twice the natural 205 x 427, so every factor is exactly 2 and a dot of 3.4 becomes 6.8.
        picture.resize(410, 854);
        picture.grab();
        const QList<QRectF> scaled = picture.scaledElements();
        QCOMPARE(scaled.size(), 54);
        for (int i = 0; i < scaled.size(); ++i) {
            const QRectF reference = picture.elements().at(i);
            QCOMPARE(scaled.at(i).width(), 6.8);
            QCOMPARE(scaled.at(i).height(), 6.8);
            QCOMPARE(scaled.at(i).topLeft(), reference.topLeft() * 2);
        }
    }

    void aTickDrawsTheRunFromTheFirstDotToARandomEnd()
    {
        QRandomGenerator random(2026);
        // Same seed as the picture's generator. It stays in step only as long as the picture draws
        // exactly one number per tick.
        QRandomGenerator expected(2026);
        R74_PrivateWidget6 picture(nullptr, R74_PrivateWidget6::defaultLayoutText(), &random);
        picture.resize(410, 854);
        picture.grab();
        int first = 0;
        int drawnRuns = 0;
        // The event loop does not run inside this loop, so the picture's own timer cannot add
        // ticks.
        for (int tick = 0; tick < 40; ++tick) {
            picture.advanceDots();
            // The start wraps at (54 - 1) / 2 = 26 in whole numbers. After a run from 0 to 40 the
            // next one starts at 40 % 26 = 14.
            first %= (54 - 1) / 2;
            const int end = int(expected.generate() % 54u);
            QCOMPARE(picture.firstDot(), first);
            QCOMPARE(picture.endDot(), end);
            // This paint, not the tick, moves the start: firstDot is still the old value above and
            // equals the end below.
            const QImage image = picture.grab().toImage();
            const QList<int> shown = redDots(image, picture.scaledElements());
            // An end at or below the first dot draws none.
            QCOMPARE(shown, range(first, end));
            if (end > first) {
                ++drawnRuns;
                first = end;
            }
            QCOMPARE(picture.firstDot(), first);
            // A repaint of its own draws the picture without dots.
            QCOMPARE(redDots(picture.grab().toImage(), picture.scaledElements()), QList<int> {});
        }
        // Makes sure the seed produced both drawn and empty runs, so neither case went untested.
        QVERIFY(drawnRuns > 0);
        QVERIFY(drawnRuns < 40);
    }

    void withFewerThanThreeElementsATickDoesNothing()
    {
        QRandomGenerator random(1);
        // With two elements the wrap value (2 - 1) / 2 would be 0, and a remainder by 0 is
        // undefined, so such a tick must stop early. Three elements are the first to give 1.
        R74_PrivateWidget6 picture(nullptr, kTwoElements, &random);
        picture.grab();
        QCOMPARE(picture.scaledElements().size(), 2);
        picture.advanceDots();
        QCOMPARE(picture.endDot(), 0);
        // Before the first resize nothing is placed, so nothing moves either.
        R74_PrivateWidget6 unplaced(nullptr, R74_PrivateWidget6::defaultLayoutText(), &random);
        QVERIFY(unplaced.scaledElements().isEmpty());
        unplaced.advanceDots();
        QCOMPARE(unplaced.endDot(), 0);
    }

    void theTimerRunsWhileHidden()
    {
        QRandomGenerator random(99);
        R74_PrivateWidget6 picture(nullptr, R74_PrivateWidget6::defaultLayoutText(), &random);
        picture.grab();
        QVERIFY(picture.isHidden());
        // Nothing here calls advanceDots, so a changed end can only come from the timer. A random
        // end may itself be 0, which is why the check waits over several ticks.
        QTRY_VERIFY_WITH_TIMEOUT(picture.endDot() != 0, 10000);
    }

    void thePictureIsOurDrawing()
    {
        QSvgRenderer renderer(QStringLiteral(":/Icon/R74Device.svg"));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), QSize(205, 427));
    }

    void canBeMadeByItsMetaType()
    {
        // Works only while the constructor is invokable through the meta object. The new object
        // has no parent, so the unique_ptr is its sole owner.
        std::unique_ptr<QObject> made(R74_PrivateWidget6::staticMetaObject.newInstance());
        QVERIFY(qobject_cast<R74_PrivateWidget6*>(made.get()));
        QVERIFY(!made->parent());
        QVERIFY(QMetaType::fromType<R74_PrivateWidget6*>().isValid());
    }

    // The picture at its own size and at twice it, each with a run of dots.
    // It has no text, so one sheet serves both languages.
    void contactSheet()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("QUORVIX_SCREENSHOT_DIR is not set");
        QRandomGenerator random(5);
        // Owns the widgets while the items hold plain pointers to them, so it has to live until
        // the sheet is saved.
        std::vector<std::unique_ptr<R74_PrivateWidget6>> pictures;
        QList<ScreenshotItem> items;
        for (const QSize size : { QSize(205, 427), QSize(410, 854) }) {
            auto picture = std::make_unique<R74_PrivateWidget6>(nullptr, R74_PrivateWidget6::defaultLayoutText(), &random);
            picture->resize(size);
            picture->grab();
            // The start is at most 25 after wrapping, so an end of 40 or more guarantees a visible
            // run of at least 15 dots.
            while (picture->endDot() < 40)
                picture->advanceDots();
            items << ScreenshotItem { QString("R74_PrivateWidget6 %1 x %2").arg(size.width()).arg(size.height()),
                                      picture.get() };
            pictures.push_back(std::move(picture));
        }
        QVERIFY(!saveContactSheet(items, "device-picture", 2).isEmpty());
    }
};

QTEST_MAIN(TestDevicePicture)
#include "tst_devicepicture.moc"
