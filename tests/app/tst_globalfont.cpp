/*
 * Checks the loading and the size searches of GlobalFont by measuring text directly with
 * QFontMetrics, so most expected sizes follow from the loaded face instead of being written down.
 * initTestCase loads the application fonts into the one GlobalFont instance that the slots share,
 * and Qt Test runs the slots in the order they are declared. A slot that loads another font
 * therefore has to load applicationFontPaths() again before it ends. The helpers measure a font at
 * a single size, and verifyFit and the sweep compare the searches with those measurements.
 */
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

namespace {

// The font is taken by value, so setting a size here leaves the caller's font as it was. Setting a
// pixel size replaces a point size and the other way round, so one flag is enough to choose the
// unit.
int lineHeightAt(QFont font, bool pixel, int size)
{
    pixel ? font.setPixelSize(size) : font.setPointSize(size);
    return QFontMetrics(font).height();
}

int widthAt(QFont font, bool pixel, int size, const QString& text)
{
    pixel ? font.setPixelSize(size) : font.setPointSize(size);
    return QFontMetrics(font).horizontalAdvance(text);
}

// The fitting relation of the searches: the result fits (or is the floor 4),
// and one more does not fit (or the result is the ceiling 60).
void verifyFit(int result, const std::function<bool(int)>& fits)
{
    // A failed check returns from this helper only: the test is marked as failed, but the calling
    // slot goes on.
    QVERIFY2(result >= 4 && result <= 60, qPrintable(QString::number(result)));
    // The floor is also the answer when nothing fits, as for height 0, so a result of 4 is not
    // measured itself. It is enough that 5 does not fit.
    if (result >= 5)
        QVERIFY2(fits(result), qPrintable(QString("%1 should fit").arg(result)));
    else
        QVERIFY(!fits(5));
    if (result < 60)
        QVERIFY2(!fits(result + 1), qPrintable(QString("%1 should not fit").arg(result + 1)));
}

} // namespace

class TestGlobalFont : public QObject
{
    Q_OBJECT

private:
    // Bound when the test object is built, which QTEST_MAIN does after it has created the
    // application object.
    GlobalFont& gf = GlobalFont::instance();

private slots:
    void initTestCase()
    {
        QVERIFY(gf.load(applicationFontPaths()));
    }

    void loadedFontIsTheChineseFace()
    {
        const QFont font = gf.getFont();
        QCOMPARE(font.family(), QString("Noto Sans CJK SC"));
        QCOMPARE(font.weight(), QFont::Bold);
        QCOMPARE(font.pixelSize(), 16);
        // Registered from the resource's bytes, the face draws Chinese.
        QVERIFY(QFontMetrics(font).inFontUcs4(0x6DF7));
        // A missing glyph can have an advance too, so the width alone would not prove the face has
        // the character. The check above asks for 0x6DF7, the first character of this string.
        QVERIFY(QFontMetrics(font).horizontalAdvance(QString::fromUtf8("混音")) > 0);
    }

    void everyResourceFontLoads()
    {
        for (const QString& path : applicationFontPaths()) {
            const int id = QFontDatabase::addApplicationFont(path);
            // addApplicationFont gives -1 for a file it cannot load.
            QVERIFY2(id != -1, qPrintable(path));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            QVERIFY(!families.isEmpty());
            // File name and family differ: the SourceHanSans files register as Noto Sans CJK SC,
            // and the remaining ones must be Noto Sans.
            QCOMPARE(families.first(), path.contains("SourceHanSans") ? QString("Noto Sans CJK SC") : QString("Noto Sans"));
        }
    }

    void missingFirstFileTakesFamilyFromTheNext()
    {
        QFont before = gf.getFont();
        // Has to be announced before the load that warns. The test also fails if the announced
        // message does not come.
        QTest::ignoreMessage(QtWarningMsg, "GlobalFont::load // failed to add file[ \":/Font/Missing.ttf\" ]");
        QVERIFY(gf.load({ ":/Font/Missing.ttf", ":/Font/NotoSans-Regular.ttf" }));
        QCOMPARE(gf.getFont().family(), QString("Noto Sans"));
        // Puts the Chinese face back, since the later slots measure with whatever the shared
        // instance holds.
        QVERIFY(gf.load(applicationFontPaths()));
        QCOMPARE(gf.getFont().family(), before.family());
    }

    // An empty list gives the final warning only, while a list whose one file cannot be added
    // warns about that file as well. The last comparison covers the whole QFont, so size and
    // weight must survive along with the family.
    void failedLoadKeepsTheFont()
    {
        const QFont before = gf.getFont();
        QTest::ignoreMessage(QtWarningMsg, "GlobalFont::load // failed to load font");
        QVERIFY(!gf.load({}));
        QTest::ignoreMessage(QtWarningMsg, "GlobalFont::load // failed to add file[ \"/nonexistent.ttf\" ]");
        QTest::ignoreMessage(QtWarningMsg, "GlobalFont::load // failed to load font");
        QVERIFY(!gf.load({ "/nonexistent.ttf" }));
        QCOMPARE(gf.getFont(), before);
    }

    void heightSearches_data()
    {
        QTest::addColumn<int>("height");
        for (int height : { 0, 1, 5, 7, 9, 12, 17, 24, 33, 48, 64, 81, 90, 200, 5000 })
            QTest::addRow("h%d", height) << height;
    }
    void heightSearches()
    {
        QFETCH(int, height);
        const QFont font = gf.getFont();
        for (bool pixel : { true, false }) {
            const int result = pixel ? gf.getSuitablePixelSize(font, height) : gf.getSuitablePointSize(font, height);
            verifyFit(result, [&](int s) { return lineHeightAt(font, pixel, s) <= height; });
        }
        // The width-by-height search measures one size above the point-size result.
        const QString text = "Mix A";
        // A point-size result of 4 gives 5 here, and a result of 60 gives 61, one above the
        // ceiling, which is the size extremes() measures for height 100000.
        const int stop = gf.getSuitablePointSize(font, height) + 1;
        QCOMPARE(gf.getTextWidthByHeight(font, text, height), widthAt(font, false, qMax(stop, 5), text));
    }

    void extremes()
    {
        const QFont font = gf.getFont();
        QCOMPARE(gf.getSuitablePixelSize(font, 1), 4);
        QCOMPARE(gf.getSuitablePointSize(font, 1), 4);
        QCOMPARE(gf.getSuitablePixelSize(font, 100000), 60);
        QCOMPARE(gf.getSuitablePointSize(font, 100000), 60);
        QCOMPARE(gf.getTextWidthByHeight(font, "Mix A", 100000), widthAt(font, false, 61, "Mix A"));
        QCOMPARE(gf.getSuitablePointSizeByWidth(font, "X", 100000), 60);
        // The floor is returned even though the text is wider than one pixel at that size.
        QCOMPARE(gf.getSuitablePointSizeByWidth(font, "Wide text", 1), 4);
    }

    void widthSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        // The Chinese literal is held as UTF-8 bytes, hence fromUtf8 for the column.
        for (const char* text : { "SOLO", "Mix A", "Noise Reduction", "混音", "" })
            for (int width : { 0, 10, 37, 80, 160, 400 })
                QTest::addRow("%s/%d", text, width) << QString::fromUtf8(text) << width;
    }
    void widthSearch()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        const QFont font = gf.getFont();
        const int result = gf.getSuitablePointSizeByWidth(font, text, width);
        verifyFit(result, [&](int s) { return widthAt(font, false, s, text) <= width; });
    }

    void rectSearches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        // The sizes let either side be the limit: 1000x4 is cut by its height, 2x1000 by its
        // width.
        for (const char* text : { "48V", "Loopback", "输入" })
            for (QSize size : { QSize(200, 30), QSize(40, 200), QSize(400, 400), QSize(1000, 4), QSize(2, 1000), QSize(90, 15) })
                QTest::addRow("%s/%dx%d", text, size.width(), size.height()) << QString::fromUtf8(text) << QRect(QPoint(), size);
    }
    void rectSearches()
    {
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        const QFont font = gf.getFont();
        for (bool pixel : { true, false }) {
            const int result = pixel ? gf.getSuitablePixelSizeInRect(font, text, rect)
                                     : gf.getSuitablePointSizeInRect(font, text, rect);
            // Both limits must hold at the result, but one broken limit is enough to rule out the
            // next size.
            verifyFit(result, [&](int s) {
                return widthAt(font, pixel, s, text) <= rect.width() && lineHeightAt(font, pixel, s) <= rect.height();
            });
        }
    }

    void rectTooNarrowSkipsHeight()
    {
        const QFont font = gf.getFont();
        // One side alone brings the result down to the floor: here a width of 1 with ample height,
        // below a height of 1 with ample width.
        QCOMPARE(gf.getSuitablePixelSizeInRect(font, "Wide label", QRect(0, 0, 1, 1000)), 4);
        QCOMPARE(gf.getSuitablePointSizeInRect(font, "Wide label", QRect(0, 0, 1000, 1)), 4);
    }

    void longerText()
    {
        QCOMPARE(gf.getLongerText("Input", "Input"), QString("Input"));
        // For two strings made of the same letters the second argument comes back. The pairs below
        // show that the order of the arguments does not matter when one is clearly longer.
        QCOMPARE(gf.getLongerText("AB", "BA"), QString("BA"));
        QCOMPARE(gf.getLongerText("Loopback", "Out"), QString("Loopback"));
        QCOMPARE(gf.getLongerText("Out", "Loopback"), QString("Loopback"));
    }

    // The searches start from a guess; over a sweep of rooms they give what a
    // size-by-size scan from the smallest size gives, and the same again when
    // the fit is remembered.
    void searchesAgreeWithAScanFromTheSmallestSize()
    {
        const QFont font = gf.getFont();
        // Stops at the first size that does not fit and returns the one before it. If not even
        // kMinimumSize fits, that is kMinimumSize - 1; if all fit, it is kMaximumSize.
        auto scan = [](const std::function<bool(int)>& fits) {
            int size = GlobalFont::kMinimumSize;
            while (size <= GlobalFont::kMaximumSize && fits(size))
                ++size;
            return size - 1;
        };
        for (bool pixel : { true, false }) {
            for (int height = 0; height <= 120; ++height) {
                const int expected = scan([&](int s) { return lineHeightAt(font, pixel, s) <= height; });
                for (int twice = 0; twice < 2; ++twice)
                    QCOMPARE(pixel ? gf.getSuitablePixelSize(font, height) : gf.getSuitablePointSize(font, height), expected);
            }
        }
        for (const QString& text : { QString("SOLO"), QString("Noise Reduction"), QString::fromUtf8("混音 A"), QString("il") }) {
            for (int width = 0; width <= 700; width += 7) {
                const int expected = scan([&](int s) { return widthAt(font, false, s, text) <= width; });
                QCOMPARE(gf.getSuitablePointSizeByWidth(font, text, width), expected);
                // The height grows with the width in whole pixels: width 0 gives 3, 7 gives 1 + 3
                // = 4, and 700 gives 178.
                const QRect rect(0, 0, width, width / 4 + 3);
                for (bool pixel : { true, false }) {
                    const int inRect = scan([&](int s) {
                        return widthAt(font, pixel, s, text) <= rect.width() && lineHeightAt(font, pixel, s) <= rect.height();
                    });
                    for (int twice = 0; twice < 2; ++twice)
                        QCOMPARE(pixel ? gf.getSuitablePixelSizeInRect(font, text, rect)
                                       : gf.getSuitablePointSizeInRect(font, text, rect), inRect);
                }
            }
        }
    }

    void fitWidthUsesTheGivenSize()
    {
        QFont font = gf.getFont();
        // Differs from the 16 pixels of getFont(). Measured at 16, the text would still fit into
        // width - 1 and the last check would fail.
        font.setPixelSize(20);
        const int width = QFontMetrics(font).horizontalAdvance("Mixer");
        // The limit is inclusive: the exact advance fits, one pixel less does not.
        QVERIFY(gf.isTextFitWidth(font, "Mixer", width));
        QVERIFY(!gf.isTextFitWidth(font, "Mixer", width - 1));
    }
};

// Fonts need a GUI application object, so the guiless main would not do here.
QTEST_MAIN(TestGlobalFont)
#include "tst_globalfont.moc"
