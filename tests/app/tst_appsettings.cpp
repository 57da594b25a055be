/*
 * Exercises the settings subject through its single instance and the real QSettings store:
 * first-start defaults, the wipe on another ResetFlag, the order of signals and observer calls,
 * and what happens when an observer is destroyed. Subject and store both outlive a test, so init()
 * empties them before each one. The locale cases need a process with its own environment: runChild
 * starts one, childMain there runs the subject's init(), and the parent reads the result from the
 * shared store.
 */
#include "app/AppSettingsObserver.h"
#include "app/AppSettingsSubject.h"
#include "support/ChildProcess.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Records every call, and the subject's signals, into one shared log so the
// order across observers and signals can be checked.
class RecordingObserver : public AppSettingsObserver
{
public:
    RecordingObserver(const QString& name, QStringList& log)
        : AppSettingsObserver(name)
        , mLog(log)
    {
    }
    void settingsChanged(QString objectName, QString attribute, QString value) override
    {
        // The four-argument arg() fills all markers in one pass, so a percent sign in a value is
        // not taken for another marker. An empty objectName shows as [].
        mLog << QString("%1:[%2] %3=%4").arg(observerName(), objectName, attribute, value);
    }

private:
    // A reference, so several observers append to one list. The list must outlive them, which is
    // why the tests declare it before the observers.
    QStringList& mLog;
};

void clearStore()
{
    QSettings settings;
    settings.clear();
    // Writes the emptied store out before returning, so a child process started next does not read
    // values of an earlier test.
    settings.sync();
}

} // namespace

class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // An observer still registered from an earlier test would add calls to the next one's log.
        AppSettingsSubject::instance().clearObservers();
        clearStore();
    }

    void identityIsSetBeforeFirstUse()
    {
        // A QSettings made without arguments finds its store by these two names, so every other
        // test here depends on them.
        QCOMPARE(QCoreApplication::organizationName(), QString("CALVANE"));
        QCOMPARE(QCoreApplication::applicationName(), QString("Quorvix"));
    }

    void firstStartWritesDefaults()
    {
        QVERIFY(AppSettingsSubject::instance().init());
        QSettings settings;
        // 6 marks the current generation: a store with this number is kept, one with another value
        // or none is wiped.
        QCOMPARE(settings.value("ResetFlag").toInt(), 6);
        QCOMPARE(settings.value("Language").toString(), AppSettingsSubject::defaultLanguage());
        // The scale factor is the user's to choose: a first start stores none.
        QVERIFY(!settings.contains("ScaleFactor"));
        for (const char* key : { "FollowSystemScale", "AutoStartOnBoot", "AutoCheckForUpdates", "AutoSaveWorkspace" })
            QVERIFY2(settings.value(key).toBool(), key);
        // ResetFlag, Language and the four switches make 6; the count catches a default written in
        // addition.
        QCOMPARE(settings.allKeys().size(), 6);
    }

    void otherGenerationWipesEverything_data()
    {
        QTest::addColumn<QVariant>("resetFlag");
        // An invalid QVariant stands for a store without the flag: the test then skips writing it.
        QTest::newRow("missing") << QVariant();
        QTest::newRow("older") << QVariant(5);
        QTest::newRow("text") << QVariant("six");
    }
    void otherGenerationWipesEverything()
    {
        QFETCH(QVariant, resetFlag);
        {
            // The block ends this QSettings before init() runs, so no object with pending changes
            // is left that could write the old values back.
            QSettings settings;
            if (resetFlag.isValid())
                settings.setValue("ResetFlag", resetFlag);
            settings.setValue("Language", "Chinese");
            settings.setValue("R74/PageID", 3);
            settings.setValue("R74/R74_Live_Workspace", "Gig");
        }
        AppSettingsSubject::instance().init();
        QSettings settings;
        QVERIFY(!settings.contains("R74/PageID"));
        QVERIFY(!settings.contains("R74/R74_Live_Workspace"));
        QCOMPARE(settings.value("Language").toString(), AppSettingsSubject::defaultLanguage());
        QCOMPARE(settings.value("ResetFlag").toInt(), 6);
    }

    void currentGenerationKeepsStoredValues()
    {
        {
            QSettings settings;
            settings.setValue("ResetFlag", 6);
            // Not a language the defaults can give, so reading it back proves that init() neither
            // replaced nor corrected the stored value.
            settings.setValue("Language", "Klingon");
            settings.setValue("AutoSaveWorkspace", false);
            settings.setValue("R74/PageID", 2);
        }
        AppSettingsSubject::instance().init();
        QSettings settings;
        QCOMPARE(settings.value("Language").toString(), QString("Klingon"));
        QCOMPARE(settings.value("AutoSaveWorkspace").toBool(), false);
        QCOMPARE(settings.value("R74/PageID").toInt(), 2);
        // This key was not stored above: a kept store still gets the defaults it lacks.
        QVERIFY(settings.value("AutoStartOnBoot").toBool());
    }

    void languageDefaultFollowsSystemLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("simplified") << "zh_CN.UTF-8" << "Chinese";
        QTest::newRow("traditional") << "zh_TW.UTF-8" << "Chinese";
        QTest::newRow("hong kong") << "zh_HK.UTF-8" << "Chinese";
        QTest::newRow("english") << "en_US.UTF-8" << "English";
        QTest::newRow("german") << "de_DE.UTF-8" << "English";
        QTest::newRow("posix") << "C" << "English";
    }
    void languageDefaultFollowsSystemLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides LANG and the single LC_ categories; setting both keeps the locale of
        // the machine running the test from deciding the result.
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
        const ChildResult child = runChild("init", env);
        QCOMPARE(child.exitCode, 0);
        QSettings settings;
        // The value was written by another process; sync() takes such changes in before the read.
        settings.sync();
        QCOMPARE(settings.value("Language").toString(), expected);
    }

    void fanOutOrder()
    {
        QStringList log;
        AppSettingsSubject& subject = AppSettingsSubject::instance();
        // The signals go into the same log as the observer calls, so one comparison checks how the
        // two interleave.
        auto connection = connect(&subject, &AppSettingsSubject::attributeChanged, this,
            [&log](const QString& object, const QString& attribute, const QString& value) {
                log << QString("signal:%1 %2=%3").arg(object, attribute, value);
            });
        RecordingObserver first("Input_IN1", log);
        RecordingObserver second("Mixer_PB12", log);
        subject.addObserver(&first);
        subject.addObservers({ &second });

        // The chain finishes the first setter before the second starts. Each one signals Modify
        // with the value, then Change=1, calls the observers in the order they were added, and
        // ends with Change=0.
        subject.setLanguage("English").setScaleFactor("2.0");
        // The connection's context is the test object, which outlives log; left connected, a later
        // signal would append to a destroyed list.
        disconnect(connection);

        const QStringList expected {
            "signal:AppSettings ModifyLanguage=English",
            "signal:AppSettings ChangeLanguage=1",
            "Input_IN1:[] Language=English",
            "Mixer_PB12:[] Language=English",
            "signal:AppSettings ChangeLanguage=0",
            "signal:AppSettings ModifyScaleFactor=2.0",
            "signal:AppSettings ChangeScaleFactor=1",
            "Input_IN1:[] ScaleFactor=2.0",
            "Mixer_PB12:[] ScaleFactor=2.0",
            "signal:AppSettings ChangeScaleFactor=0",
        };
        QCOMPARE(log, expected);
        QSettings settings;
        QCOMPARE(settings.value("Language").toString(), QString("English"));
        QCOMPARE(settings.value("ScaleFactor").toString(), QString("2.0"));
    }

    void sameValueStillFansOut()
    {
        QStringList log;
        RecordingObserver observer("Strip", log);
        AppSettingsSubject& subject = AppSettingsSubject::instance();
        subject.addObserver(&observer);
        QSignalSpy spy(&subject, &AppSettingsSubject::attributeChanged);
        subject.setLanguage("Chinese");
        subject.setLanguage("Chinese");
        // Three signals for each of two calls give 6, and one observer call each gives 2, although
        // the second call changes nothing.
        QCOMPARE(spy.count(), 6);
        QCOMPARE(log.size(), 2);
    }

    void noObserversStillWritesAndSignals()
    {
        QSignalSpy spy(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged);
        AppSettingsSubject::instance().setScaleFactor("1.25");
        QCOMPARE(spy.count(), 3);
        QCOMPARE(QSettings().value("ScaleFactor").toString(), QString("1.25"));
    }

    void destroyedObserverLeavesTheList()
    {
        QStringList log;
        AppSettingsSubject& subject = AppSettingsSubject::instance();
        RecordingObserver kept("Kept", log);
        // Held by a unique_ptr so that it can be destroyed at a chosen point while still
        // registered.
        auto gone = std::make_unique<RecordingObserver>("Gone", log);
        subject.addObserver(gone.get()).addObserver(&kept);
        gone.reset();
        // Nothing here removes the observer by hand: its destruction has to take it off the list,
        // or setLanguage() below would call a dead object.
        QCOMPARE(subject.observers().size(), 1);
        subject.setLanguage("English");
        QCOMPARE(log, QStringList { "Kept:[] Language=English" });
    }

    void mainWindowPointerNeverDangles()
    {
        auto* window = new QWidget;
        AppSettingsSubject::instance().mMainWindow = window;
        QCOMPARE(AppSettingsSubject::instance().mMainWindow.data(), window);
        delete window;
        // The pointer has to turn null by itself when the widget dies, since nothing here resets
        // it.
        QVERIFY(AppSettingsSubject::instance().mMainWindow.isNull());
    }

    void getValueOfMissingKeyIsInvalid()
    {
        QStringList log;
        RecordingObserver observer("Reader", log);
        // A missing key gives an invalid QVariant, not a substitute, so a reader can tell it from
        // a stored value.
        QVERIFY(!observer.getValue("NoSuchKey").isValid());
        QSettings().setValue("ScaleFactor", 1.75);
        QCOMPARE(observer.getValue("ScaleFactor").toDouble(), 1.75);
    }
};

// Runs in the child process. Exit code 0 means init() succeeded, 1 that it failed and 2 an unknown
// mode, so a mistyped mode cannot pass for success.
static int childMain(int argc, char** argv, const QString& mode)
{
    QCoreApplication app(argc, argv);
    if (mode == "init")
        return AppSettingsSubject::instance().init() ? 0 : 1;
    return 2;
}

QUORVIX_TEST_MAIN_WITH_CHILD(TestAppSettings, childMain)
#include "tst_appsettings.moc"
