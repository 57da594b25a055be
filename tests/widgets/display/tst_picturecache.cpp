#include "widgets/display/PictureCache.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

// Icons of picture files share one decoded picture per file, and give what an
// icon that decoded the file itself gives.
class TestPictureCache : public QObject
{
    Q_OBJECT

private:
    static QImage imageOf(const QIcon& icon, const QSize& size, QIcon::Mode mode, QIcon::State state)
    {
        return icon.pixmap(size, mode, state).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    static QImage painted(const QIcon& icon, const QSize& size, QIcon::Mode mode)
    {
        QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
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
    }

    void styleSheetsOfManyWidgetsDecodeTheirPictureOnce()
    {
        const int before = PictureCache::instance().size();
        QWidget window;
        QList<QLabel*> labels;
        for (int i = 0; i < 5; ++i) {
            auto* label = new QLabel(&window);
            label->setStyleSheet("QLabel { image: url(:/Icon/Settings.png); }");
            label->setGeometry(0, 20 * i, 40, 20);
            labels << label;
        }
        window.ensurePolished();
        for (QLabel* label : labels)
            label->grab();
        QCOMPARE(PictureCache::instance().size(), before + 1);
        const QPixmap first = PictureCache::instance().picture(":/Icon/Settings.png");
        QCOMPARE(first.cacheKey(), PictureCache::instance().picture(":/Icon/Settings.png").cacheKey());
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

    // Beyond its budget the cache lets go of the pictures no icon holds.
    void overBudgetUnusedPicturesAreDropped()
    {
        PictureCache& cache = PictureCache::instance();
        cache.setBudgetBytes(0);
        const QIcon held(":/Icon/more.png");
        QVERIFY(!held.isNull());
        { const QIcon released(":/Icon/pullUp.png"); }
        QVERIFY(cache.holds(":/Icon/pullUp.png"));
        const QIcon next(":/Icon/WKSPSave.png");
        QVERIFY(!cache.holds(":/Icon/pullUp.png"));
        QVERIFY(cache.holds(":/Icon/more.png"));
        QVERIFY(cache.holds(":/Icon/WKSPSave.png"));
        cache.setBudgetBytes(PictureCache::DefaultBudgetBytes);
    }
};

QTEST_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
