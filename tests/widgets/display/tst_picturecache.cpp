#include "widgets/display/PictureCache.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

// Icons of picture files share one picture per file and size, keep no whole
// decoded file, and give what an icon that decoded the file itself gives.
class TestPictureCache : public QObject
{
    Q_OBJECT

private:
    static QImage imageOf(const QIcon& icon, const QSize& size, QIcon::Mode mode, QIcon::State state)
    {
        return icon.pixmap(size, mode, state).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    static QImage painted(const QIcon& icon, const QSize& size, QIcon::Mode mode, qreal ratio = 1.0)
    {
        QImage canvas(size * ratio, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::darkGray);
        QPainter painter(&canvas);
        icon.paint(&painter, canvas.rect(), Qt::AlignCenter, mode);
        return canvas;
    }

private slots:
    void initTestCase() { PictureCache::install(); }

    // The file's own picture beside one decoded apart, in every mode, at
    // its size, smaller, larger and in another shape.
    void iconGivesThePictureOfItsFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mode");
        const QList<QSize> sizes { QSize(64, 64), QSize(20, 20), QSize(200, 200), QSize(90, 30) };
        for (const char* file : { ":/Icon/WidgetCloseBlack.png", ":/Icon/CVLogo.png" }) {
            for (const QSize& size : sizes) {
                for (int mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected }) {
                    QTest::addRow("%s %dx%d mode %d", file, size.width(), size.height(), mode)
                        << QString(file) << size << mode;
                }
            }
        }
    }
    void iconGivesThePictureOfItsFile()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(int, mode);
        const QIcon shared(file);
        const QIcon own(QPixmap::fromImage(QImage(file)));
        QVERIFY(!shared.isNull());
        const auto iconMode = QIcon::Mode(mode);
        QCOMPARE(shared.actualSize(size, iconMode), own.actualSize(size, iconMode));
        QCOMPARE(shared.availableSizes(), own.availableSizes());
        QCOMPARE(imageOf(shared, size, iconMode, QIcon::Off), imageOf(own, size, iconMode, QIcon::Off));
        QCOMPARE(imageOf(shared, size, iconMode, QIcon::On), imageOf(own, size, iconMode, QIcon::On));
        QCOMPARE(painted(shared, size, iconMode), painted(own, size, iconMode));
        QCOMPARE(painted(shared, size, iconMode, 2.0), painted(own, size, iconMode, 2.0));
        QCOMPARE(painted(shared, size, iconMode, 1.5), painted(own, size, iconMode, 1.5));
    }

    // Widgets that draw the same picture at one size share one picture of
    // that size; a large file drawn small is kept small.
    void styleSheetsOfManyWidgetsShareOnePictureOfTheSizeDrawn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("labelSize");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("square file, wide label") << ":/Icon/Settings.png" << QSize(40, 20) << QSize(20, 20);
        QTest::newRow("wide file, small label") << ":/Icon/CVLogo.png" << QSize(160, 40) << QSize(160, 20);
    }
    void styleSheetsOfManyWidgetsShareOnePictureOfTheSizeDrawn()
    {
        QFETCH(QString, file);
        QFETCH(QSize, labelSize);
        QFETCH(QSize, drawn);
        PictureCache& cache = PictureCache::instance();
        const int before = cache.size();
        const qint64 bytesBefore = cache.bytes();
        QWidget window;
        QList<QLabel*> labels;
        for (int i = 0; i < 5; ++i) {
            auto* label = new QLabel(&window);
            label->setStyleSheet(QString("QLabel { image: url(%1); border: none; padding: 0px; }").arg(file));
            label->setGeometry(QRect(QPoint(0, labelSize.height() * i), labelSize));
            labels << label;
        }
        window.ensurePolished();
        QImage first;
        for (QLabel* label : labels) {
            const QImage image = label->grab().toImage();
            if (first.isNull())
                first = image;
            QCOMPARE(image, first);
        }
        QCOMPARE(cache.size(), before + 1);
        QCOMPARE(cache.bytes() - bytesBefore, qint64(drawn.width()) * drawn.height() * 4);
    }

    // An icon made of a file and asked for its sizes reads the file's
    // header only: the whole picture is decoded when a size of it is drawn.
    void sizesAreAnsweredWithoutDecoding()
    {
        const QString file(":/Icon/WKSPDownload.png");
        const PictureCache& cache = PictureCache::instance();
        QTRY_VERIFY(!cache.holdsWholePictures());
        const QIcon shared(file);
        const QIcon own(QPixmap::fromImage(QImage(file)));
        QVERIFY(!shared.isNull());
        for (const QSize& size : { QSize(16, 16), QSize(400, 100), QSize(1000, 1000) })
            QCOMPARE(shared.actualSize(size), own.actualSize(size));
        QCOMPARE(shared.availableSizes(), own.availableSizes());
        QCOMPARE(shared.availableSizes(QIcon::Disabled, QIcon::On), own.availableSizes(QIcon::Disabled, QIcon::On));
        QVERIFY(!cache.holdsWholePictures());
        QCOMPARE(imageOf(shared, QSize(16, 16), QIcon::Normal, QIcon::Off), imageOf(own, QSize(16, 16), QIcon::Normal, QIcon::Off));
        QVERIFY(cache.holdsWholePictures());
    }

    // A file that cannot be read gives a null icon, as before; so does a
    // picture that is not one.
    void unreadableFilesGiveNullIcons()
    {
        QTemporaryDir folder;
        const QString broken = folder.filePath("broken.png");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        QVERIFY(QIcon(broken).isNull());
        QVERIFY(QIcon(folder.filePath("missing.png")).isNull());
        QVERIFY(PictureCache::instance().picture(broken).isNull());
    }

    // An icon asked for a size of the file keeps the usual behaviour; more
    // pictures can be added for other modes.
    void sizedFilesAndFurtherPicturesStillWork()
    {
        QIcon icon;
        icon.addFile(":/Icon/tick.png", QSize(256, 192));
        QCOMPARE(icon.availableSizes(), QList<QSize> { QSize(256, 192) });
        QIcon modes(":/Icon/CheckBox_Uncheck.png");
        modes.addFile(":/Icon/CheckBox_Checked.png", QSize(), QIcon::Normal, QIcon::On);
        QCOMPARE(imageOf(modes, QSize(64, 64), QIcon::Normal, QIcon::On),
            QImage(":/Icon/CheckBox_Checked.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(imageOf(modes, QSize(64, 64), QIcon::Normal, QIcon::Off),
            QImage(":/Icon/CheckBox_Uncheck.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Beyond its budget the cache lets go of its sized pictures and makes
    // them again when they are asked for.
    void overBudgetPicturesAreMadeAgain()
    {
        PictureCache& cache = PictureCache::instance();
        const QIcon more(":/Icon/more.png");
        const QIcon next(":/Icon/WKSPSave.png");
        const QImage moreBefore = imageOf(more, QSize(32, 32), QIcon::Normal, QIcon::Off);
        cache.setBudgetBytes(32 * 32 * 4);
        QCOMPARE(imageOf(next, QSize(32, 32), QIcon::Normal, QIcon::Off).size(), QSize(32, 32));
        QCOMPARE(cache.size(), 1);
        QCOMPARE(cache.bytes(), qint64(32 * 32 * 4));
        QCOMPARE(imageOf(more, QSize(32, 32), QIcon::Normal, QIcon::Off), moreBefore);
        QCOMPARE(cache.size(), 1);
        cache.setBudgetBytes(PictureCache::DefaultBudgetBytes);
    }
};

QTEST_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
