/*
 * Checks that the resources built into the application can be found and decoded at run time.
 * initTestCase registers them once, and the tests after it open them by their ":/" paths. The icon
 * and picture tests run once for each path in their data function, so a bad file is reported by
 * its row, while the font test loops over the names itself.
 */
#include "app/ApplicationResources.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerApplicationResources();
    }

    void iconsAreIconFilesWithEverySize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("app") << ":/Icon/AppIcon.ico";
        QTest::newRow("series") << ":/Icon/SeriesR.ico";
    }
    void iconsAreIconFilesWithEverySize()
    {
        QFETCH(QString, path);
        QImageReader reader(path);
        // The reader also looks at the file's content, so a PNG merely renamed to .ico is reported
        // as "png" and fails here.
        QCOMPARE(reader.format(), QByteArray("ico"));
        QCOMPARE(reader.imageCount(), 7);
        QList<int> sizes;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            sizes << image.width();
            // The drawing is opaque in the middle and clear in the corner.
            QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 255);
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        }
        // The sizes are gathered in stored order, so this fixes the order of the images in the
        // file as well as their presence.
        QCOMPARE(sizes, (QList<int> { 16, 24, 32, 48, 64, 128, 256 }));
        QVERIFY(!QIcon(path).isNull());
    }

    // A picture that fails to load leaves its widget silently without it
    // (a chart handle is then absent), so every path in use must load.
    void picturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path : { ":/Icon/CompressorBackground.svg", ":/Icon/CompressHandle.png",
                 ":/Icon/CompressHandle1.png", ":/Icon/close.svg", ":/Icon/autoStart.svg",
                 ":/Icon/autoStartUnchecked.svg", ":/Image/PushButtonGroup/PBG3_0.png",
                 ":/Image/PushButtonGroup/PBG3_1.png" })
            QTest::newRow(path) << QString::fromLatin1(path);
    }

    void picturesLoad()
    {
        QFETCH(QString, path);
        QVERIFY(!QImage(path).isNull());
    }

    void fontsArePresent()
    {
        for (const char* name : { "SourceHanSansCN-Bold.ttf", "NotoSans-Bold.ttf", "NotoSans-ExtraBold.ttf",
                 "NotoSans-ExtraLight.ttf", "NotoSans-Light.ttf", "NotoSans-Medium.ttf", "NotoSans-Regular.ttf" }) {
            QFile file(QString(":/Font/") + name);
            QVERIFY2(file.exists(), name);
            // The font is not parsed. The size limit only catches an empty or badly cut file, and
            // the name passed as message tells which one.
            QVERIFY2(file.size() > 100000, name);
        }
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
