// The stored "ScaleFactor" as a start reads it: only an offered factor counts,
// anything else gives the default, in the main window and in every dialog it
// sizes; and the dialogs open centred over the main window.

#include "app/AppSettingsSubject.h"
#include "mainwindow/MainWindow_R74.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMap>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

const QStringList kDialogs { "Settings", "Ducking", "EQ_IN1", "EQ_IN2", "EQ_HP", "Compressor" };

using Sizes = QMap<QString, QSize>;

} // namespace

class TestR74ScaleFactor : public QObject
{
    Q_OBJECT

    Sizes mNormal;

    // A window started with that stored value: built, then authenticated as
    // a start does (on the factory page, which needs no device).
    static std::unique_ptr<MainWindow_R74> startedWith(const QVariant& stored)
    {
        QSettings settings;
        settings.remove("R74");
        if (stored.isValid())
            settings.setValue("ScaleFactor", stored);
        else
            settings.remove("ScaleFactor");
        auto window = std::make_unique<MainWindow_R74>();
        window->setAuthResult(MainWindow_Base::ResultNoDevice);
        return window;
    }

    // Each dialog's size once opened.
    static Sizes openedSizes(MainWindow_R74& window)
    {
        Sizes sizes;
        for (const QString& name : kDialogs) {
            auto* dialog = window.findChild<QWidget*>(name);
            if (!dialog)
                return {};
            dialog->show();
            sizes.insert(name, dialog->size());
            dialog->hide();
        }
        return sizes;
    }

    static QString shownScale(MainWindow_R74& window)
    {
        auto* box = window.findChild<QWidget*>("SettingsSystem")->findChild<QComboBox*>("comboBox2");
        return box ? box->currentText() : QString();
    }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
        QSettings().setValue("Language", "English");
        const std::unique_ptr<MainWindow_R74> window = startedWith("1.5");
        mNormal = openedSizes(*window);
        QCOMPARE(mNormal.size(), kDialogs.size());
        QCOMPARE(mNormal.value("Settings"), QSize(723, 495));
    }

    // A stored value that is no offered factor starts everything at the
    // default, 1.5, and stays as it was in the store.
    void anUnofferedFactorGivesEveryWindowItsNormalSize_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("none") << QVariant();
        QTest::newRow("0") << QVariant("0");
        QTest::newRow("abc") << QVariant("abc");
        QTest::newRow("-2") << QVariant("-2");
        QTest::newRow("20") << QVariant("20");
        QTest::newRow("1e12") << QVariant("1e12");
        QTest::newRow("between two steps") << QVariant("1.37");
    }
    void anUnofferedFactorGivesEveryWindowItsNormalSize()
    {
        QFETCH(QVariant, stored);
        const std::unique_ptr<MainWindow_R74> window = startedWith(stored);
        QCOMPARE(window->size(), QSize(1650, 967));
        QCOMPARE(openedSizes(*window), mNormal);
        QCOMPARE(shownScale(*window), QString("125%"));
        QCOMPARE(QSettings().value("ScaleFactor"), stored);
    }

    void anOfferedFactorIsTaken_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("settings");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1") << QVariant("1") << QSize(1100, 645) << QSize(482, 330) << "75%";
        QTest::newRow("1.25 as a number") << QVariant(1.25) << QSize(1375, 806) << QSize(602, 412) << "100%";
    }
    void anOfferedFactorIsTaken()
    {
        QFETCH(QVariant, stored);
        QFETCH(QSize, window);
        QFETCH(QSize, settings);
        QFETCH(QString, shown);
        const std::unique_ptr<MainWindow_R74> started = startedWith(stored);
        QCOMPARE(started->size(), window);
        QCOMPARE(openedSizes(*started).value("Settings"), settings);
        QCOMPARE(shownScale(*started), shown);
    }

    // Wherever the main window is, each dialog opens centred over it, on its
    // screen.
    void dialogsOpenCentredOverTheMainWindow()
    {
        const std::unique_ptr<MainWindow_R74> window = startedWith("1");
        window->move(300, 200);
        const QRect area = window->screen()->availableGeometry();
        for (const QString& name : kDialogs) {
            auto* dialog = window->findChild<QWidget*>(name);
            dialog->move(0, 0);
            dialog->show();
            const QPoint offset = dialog->geometry().center() - window->geometry().center();
            QVERIFY2(offset.manhattanLength() <= 2, qPrintable(name));
            QVERIFY2(area.contains(dialog->geometry()), qPrintable(name));
            dialog->hide();
        }
    }
};

QTEST_MAIN(TestR74ScaleFactor)
#include "tst_r74scalefactor.moc"
