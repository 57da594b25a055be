/*
 * Renders the knobs to images without putting them on screen and checks the colour of single
 * pixels at chosen angles and radii. A knob is shown with an attribute that keeps it off the
 * display, grabbed, and sampled on its value ring or pointer; after a change it is grabbed again.
 * One slot compares whole images to prove that reloaded ring pictures look the same. The last slot
 * lays out the knob classes in a grid and saves pictures for a person to look at.
 */
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/Screenshot.h"
#include "widgets/controls/DialS1M1.h"
#include "widgets/controls/DialS1M2.h"
#include "widgets/controls/DialS1M3.h"
#include "widgets/controls/DialS1M4.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/controls/DialS1M6.h"
#include "widgets/controls/DialPainter.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QPixmapCache>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

constexpr int kSide = 96;

// A strip-coloured panel holding one row of knobs per class.
class Panel : public QWidget
{
public:
    // The panel paints its own dark background, since the knobs would otherwise be shown on the
    // default window colour. autoFillBackground is needed for the palette's Window colour to be
    // filled in.
    Panel()
    {
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(30, 30, 33));
        setPalette(palette);
        mLayout = new QGridLayout(this);
        mLayout->setSpacing(6);
    }

    // Returns the concrete knob type so that callers can chain that class's own setters. The panel
    // is the parent and deletes the knob.
    template <typename Dial>
    Dial* add(int row, int column)
    {
        auto* dial = new Dial(this);
        dial->setFixedSize(kSide, kSide);
        dial->setFont(GlobalFont::instance().getFont());
        mLayout->addWidget(dial, row, column);
        return dial;
    }

private:
    QGridLayout* mLayout = nullptr;
};

// The colour at angle (Qt's convention) and radius (fraction of the side)
// from the centre of a grabbed knob.
QColor colorAt(const QImage& image, double degrees, double radius)
{
    // Angle 0 points right and angles grow anticlockwise. Image rows grow downwards, so the sine
    // is subtracted. For a 200 pixel image, 180 degrees at radius 0.445 gives x = 100 - 89 = 11
    // and y = 100.
    const double radians = degrees * M_PI / 180.0;
    const double centre = image.width() / 2.0;
    const int x = int(centre + std::cos(radians) * radius * image.width());
    const int y = int(centre - std::sin(radians) * radius * image.width());
    return image.pixelColor(x, y);
}

// Asks for a bright green that clearly outweighs red, so grey or white pixels fail however bright
// they are. For example, green 180 with red 100 passes, while 180 with 180 does not.
bool isLitGreen(const QColor& color)
{
    return color.green() > 120 && color.green() > color.red() + 60;
}

QImage grabbed(QWidget& widget)
{
    // Must be set before show(), or the window would appear on the display. Showing the widget
    // gives it a proper layout before the grab.
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    return widget.grab().toImage();
}

} // namespace

class TestDialPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
    }

    // A missing picture loads as a null image, and the failure message then names its path. The
    // alpha channel matters because the rings are drawn over other content.
    void ringImagesAreInTheResourceTree()
    {
        for (const char* path : { DialPainter::kBackgroundRing, DialPainter::kValueRing,
                                  DialPainter::kDisabledValueRing }) {
            const QImage image(path);
            QVERIFY2(!image.isNull(), path);
            QVERIFY(image.hasAlphaChannel());
        }
    }

    // The value ring is lit from the start of the scale up to the value.
    void valueRingFollowsTheValue()
    {
        // The scale starts at 225 degrees and runs 270 degrees clockwise. With the default range 0
        // to 50, the value 25 lies at 225 - 135 = 90 degrees, the top, so samples 10 degrees to
        // either side fall on opposite sides of the arc's end.
        DialS1M5 dial;
        dial.resize(200, 200);
        dial.setValue(25);
        const QImage image = grabbed(dial);
        QVERIFY(isLitGreen(colorAt(image, 180, 0.445)));  // left, below the value
        QVERIFY(isLitGreen(colorAt(image, 100, 0.445)));  // just left of the top
        QVERIFY(!isLitGreen(colorAt(image, 80, 0.445)));  // just right of the top
        QVERIFY(!isLitGreen(colorAt(image, 0, 0.445)));
    }

    void arcFromCentreLightsOnlyTheWayFromTheTop()
    {
        DialS1M5 dial;
        dial.resize(200, 200);
        // The value 40 lies at 225 - 216 = 9 degrees. The arc runs from the top down to there, so
        // 45 degrees is lit, while the left half, which an ordinary arc would light, stays dark.
        dial.setArcFromCenter(true).setValue(40);
        QImage image = grabbed(dial);
        QVERIFY(isLitGreen(colorAt(image, 45, 0.445)));
        QVERIFY(!isLitGreen(colorAt(image, 135, 0.445)));
        QVERIFY(!isLitGreen(colorAt(image, 200, 0.445)));
        // The middle value leaves an arc of no length, so neither side of the top may be lit.
        dial.setValue(25);
        image = dial.grab().toImage();
        QVERIFY(!isLitGreen(colorAt(image, 80, 0.445)));
        QVERIFY(!isLitGreen(colorAt(image, 100, 0.445)));
    }

    void neutralAndDisabledLooks()
    {
        DialS1M5 dial;
        dial.resize(200, 200);
        // At the maximum the whole ring would be lit and the pointer would stand at 225 - 270 =
        // -45 degrees. Any green that is missing is therefore due to the neutral look and not to
        // the value.
        dial.setValue(50).setNeutral(true);
        QImage image = grabbed(dial);
        QVERIFY(!isLitGreen(colorAt(image, 90, 0.445)));
        QVERIFY(!isLitGreen(colorAt(image, -40, 0.31)));  // the pointer is inactive too

        dial.setNeutral(false);
        image = dial.grab().toImage();
        QVERIFY(isLitGreen(colorAt(image, 90, 0.445)));
        QVERIFY(isLitGreen(colorAt(image, -45, 0.31)));

        dial.setEnabled(false);
        image = dial.grab().toImage();
        const QColor ring = colorAt(image, 90, 0.445);
        QVERIFY(!isLitGreen(ring));
        QVERIFY(ring.lightness() > 60);  // the grey ring still shows the value
    }

    // The rings are kept at the sizes drawn; the whole file they are scaled
    // from is let go once the event loop runs, and read again for a new size.
    void ringsAreTheSameWhenReadAgainForANewSize()
    {
        // Two different sizes make the second knob need its own scaled rings while the full
        // pictures may still be held from the first.
        DialS1M5 first;
        first.resize(120, 120);
        first.setValue(30);
        DialS1M5 second;
        second.resize(150, 150);
        second.setValue(30);
        grabbed(first);
        const QImage whileHeld = grabbed(second);
        // Clearing the pixmap cache drops the scaled rings, and running the event loop lets the
        // full picture go. The next grab has to read and scale it afresh, and must match pixel for
        // pixel.
        QPixmapCache::clear();
        QCoreApplication::processEvents();
        second.update();
        QCOMPARE(second.grab().toImage(), whileHeld);
        // The disabled look uses another ring picture, so the same round of dropping and reading
        // again is repeated for it.
        first.setEnabled(false);
        const QImage disabled = first.grab().toImage();
        QPixmapCache::clear();
        QCoreApplication::processEvents();
        QCOMPARE(first.grab().toImage(), disabled);
    }

    void screenshots()
    {
        Panel panel;
        int row = 0;
        const QList<float> values { 0, 12.5f, 25, 37, 50 };
        for (int column = 0; column < values.size(); ++column)
            panel.add<DialS1M5>(row, column)->setValue(values.at(column));
        ++row;
        panel.add<DialS1M5>(row, 0)->setRange(-20, 20).setShowSign(true).setDecimals(1).setArcFromCenter(true).setValue(-6.5f);
        panel.add<DialS1M5>(row, 1)->setRange(-20, 20).setShowSign(true).setArcFromCenter(true).setValue(8);
        panel.add<DialS1M5>(row, 2)->setRange(1, 20).setSuffix(":1").setValue(4);
        panel.add<DialS1M5>(row, 3)->setValue(30).setNeutral(true);
        panel.add<DialS1M5>(row, 4)->setValue(30).setEnabled(false);
        ++row;
        const QList<float> linear { 0, 10, 25, 40, 50 };
        for (int column = 0; column < linear.size(); ++column)
            panel.add<DialS1M1>(row, column)->setValue(linear.at(column));
        ++row;
        for (int column = 0; column < linear.size(); ++column)
            panel.add<DialS1M3>(row, column)->setValue(linear.at(column));
        ++row;
        // The values start at the lowest bound, touch the -52 bound, and then fall between -52 and
        // -10, just above -10 and well above it, so the bands show side by side.
        const QList<float> banded { -90, -52, -20, -9.5f, 6 };
        for (int column = 0; column < banded.size(); ++column) {
            // The bounds go from highest to lowest. One pass fills three rows, one per class, at
            // row, row + 1 and row + 2, which is why row is not advanced inside the loop.
            panel.add<DialS1M6>(row, column)->setRange(9, -10, -52, -90).setShowMinusInfinity(true).setValue(banded.at(column));
            panel.add<DialS1M2>(row + 1, column)->setRange(9, -10, -52, -90).setShowMinusInfinity(true).setValue(banded.at(column));
            panel.add<DialS1M4>(row + 2, column)->setRange(9, -10, -52, -90).setShowMinusInfinity(true).setValue(banded.at(column));
        }
        saveScreenshot(&panel, "dials");

        // A single large knob, drawn outside the panel, shows the longest text form: sign, one
        // decimal and suffix together.
        DialS1M5 large;
        large.resize(240, 240);
        large.setFont(GlobalFont::instance().getFont());
        large.setRange(-20, 20).setShowSign(true).setDecimals(1).setSuffix("dB").setSizeText("+88.8dB").setValue(7.5f);
        saveScreenshot(&large, "dial-large");
    }
};

// Provides main with an application object, which widgets and pixmaps need before they can be
// created.
QTEST_MAIN(TestDialPictures)
#include "tst_dialpictures.moc"
