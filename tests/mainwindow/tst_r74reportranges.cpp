// Device reports with every value a report can carry, fed into the R74
// window's frame slot on every mode page: every identifier of the device's
// report tables with the ends of the 32-bit range, the values around zero
// and each widget's range ends and one beyond. The sanitizers watch for
// undefined behaviour; the device object logs every frame it sends, and
// none may follow a report but the values the program derives from it.

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "mainwindow/MainWindow_R74.h"
#include "update/UpdaterWorkerThread.h"
#include "widgets/controls/HSliderS1M1.h"

#include "support/R74ReportTable.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include <climits>
#include <memory>
#include <utility>

namespace {

// The frames the device object sends, read from its debug log: the report's
// sixteen bytes in hexadecimal (identifier in bytes 6 and 7), a tab, the value.
class SentFrames
{
public:
    struct Frame {
        int id;
        int value;
    };

    SentFrames() { sInstance = this; mPrevious = qInstallMessageHandler(&SentFrames::handle); }
    ~SentFrames()
    {
        qInstallMessageHandler(mPrevious);
        sInstance = nullptr;
    }

    QList<Frame> take() { return std::exchange(mFrames, {}); }
    // Other messages are counted, not printed: the program logs each value it
    // had to bring into range, thousands of lines in a replay.
    int otherMessages() const { return mOtherMessages; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        static const QRegularExpression frameLine(
            QStringLiteral("^00  22  33  (?:[0-9A-F]{2}  ){3}([0-9A-F]{2})  ([0-9A-F]{2})  .*\\t(-?\\d+)$"));
        const QRegularExpressionMatch match = frameLine.match(message);
        if (match.hasMatch()) {
            const int id = (match.captured(1) + match.captured(2)).toInt(nullptr, 16);
            sInstance->mFrames.append({ id, match.captured(3).toInt() });
            return;
        }
        if (type == QtFatalMsg)
            sInstance->mPrevious(type, context, message);
        ++sInstance->mOtherMessages;
    }

    static inline SentFrames* sInstance = nullptr;
    QtMessageHandler mPrevious = nullptr;
    QList<Frame> mFrames;
    int mOtherMessages = 0;
};

QString hex(int id)
{
    return QStringLiteral("0x%1").arg(id, 4, 16, QLatin1Char('0'));
}

QString describe(const QList<SentFrames::Frame>& frames)
{
    QStringList texts;
    for (const SentFrames::Frame& frame : frames)
        texts << QStringLiteral("%1 %2").arg(hex(frame.id)).arg(frame.value);
    return texts.join(", ");
}

// The crosspoints of IN 1 and IN 2 in the five mixes: a balance the device
// reports re-pans them (mixer source indices 9 and 10 of each bus output).
bool isInputPairCrosspoint(int id)
{
    const int output = id >> 8;
    const int source = id & 0xFF;
    const bool busOutput = (output >= 0x31 && output <= 0x38) || output == 0x3B || output == 0x3C;
    return busOutput && (source == 9 || source == 10);
}

// What a report may make the program send: the compressor's make-up gain
// that follows its threshold or ratio under automatic gain, and the Live
// mixer's IN 1/IN 2 crosspoints that follow a balance.
bool isDerived(int reportId, int frameId)
{
    if (reportId == 0x4602 || reportId == 0x4603)
        return frameId == 0x4606;
    if (reportId == 0x210B || reportId == 0x220B)
        return isInputPairCrosspoint(frameId);
    return false;
}

QString pageName(int mode)
{
    switch (mode) {
    case MainWindow_R74::PageMble:
        return QStringLiteral("Mobile");
    case MainWindow_R74::PageLive:
        return QStringLiteral("Live");
    case MainWindow_R74::PageTyro:
        return QStringLiteral("Easy");
    default:
        return QStringLiteral("Pro");
    }
}

QByteArray openWorkspaceText()
{
    QFile file(WorkspaceSubject::instance().currentFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestR74ReportRanges : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow_R74> mWindow;

    void feed(int id, int value)
    {
        mWindow->in_mDevice_newFrameReceived(DeviceType1::makeFrame(id, value));
    }

    // A page's strip or a dialog, as the workspace observer it is.
    WorkspaceObserver* observer(int mode, const QString& name) const
    {
        for (WorkspaceObserver* candidate : mWindow->observerList(mode)) {
            auto* object = dynamic_cast<QObject*>(candidate);
            if (object && object->objectName() == name)
                return candidate;
        }
        return nullptr;
    }

    QVariant stored(int mode, const QString& name, const QString& key) const
    {
        WorkspaceObserver* found = observer(mode, name);
        return found ? found->loadValue(key) : QVariant();
    }

    // As a first start leaves it: every change goes to the workspace file
    // at once, for as long as the returned guard lives.
    static auto writingEveryChange()
    {
        QSettings().setValue("AutoSaveWorkspace", true);
        return qScopeGuard([] { QSettings().remove("AutoSaveWorkspace"); });
    }

    // The page shown with its workspace loaded and written, nothing left to send.
    void showPage(int mode, SentFrames& sent)
    {
        mWindow->setPage(mode);
        QCoreApplication::processEvents();
        sent.take();
    }

private slots:
    void initTestCase()
    {
        AppSettingsSubject::instance();
        QSettings settings;
        settings.setValue("AutoCheckForUpdates", false);
        settings.setValue("Language", "English");
        mWindow = std::make_unique<MainWindow_R74>();
        mWindow->device().setDebugFlag(true);
        // Every page once, as a user's session has them: each dialog has
        // been one of the open workspace's observers.
        SentFrames sent;
        for (int mode : { MainWindow_R74::PageProf, MainWindow_R74::PageMble, MainWindow_R74::PageTyro,
                 MainWindow_R74::PageLive })
            showPage(mode, sent);
    }

    void cleanupTestCase()
    {
        mWindow.reset();
        UpdaterWorkerThread::shutdown();
    }

    // A value outside what its widget can show is taken at the widget's end
    // where the report enters the page; the device keeps its own value, so
    // neither the report nor a later, unrelated one sends the shown value back.
    void outOfRangeReportsShowAtTheEndsAndGoNowhere_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("report");
        QTest::addColumn<QPoint>("later");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");

        const int mble = MainWindow_R74::PageMble;
        const int live = MainWindow_R74::PageLive;
        const int tyro = MainWindow_R74::PageTyro;
        const int prof = MainWindow_R74::PageProf;
        const auto row = [](const char* name, int mode, QPoint report, QPoint later, const char* strip, const char* key,
                             const char* stored) {
            QTest::newRow(name) << mode << report << later << QString(strip) << QString(key) << QString(stored);
        };
        row("FX send above its slider", live, { 0x4401, 15 }, { 0x4402, 1 }, "Effect_Integration", "Input1Level", "12");
        row("FX send below its slider", live, { 0x4405, INT_MIN }, { 0x4404, -20 }, "Effect_Integration", "OtgLevel",
            "-90");
        row("compressor gain", live, { 0x4606, INT_MAX }, { 0x4602, -20 }, "Compressor", "Gain", "36");
        row("compressor threshold", mble, { 0x4602, INT_MIN }, { 0x4608, 50 }, "Compressor", "Threshold", "-36");
        row("compressor ratio", live, { 0x4603, -1 }, { 0x4604, 10 }, "Compressor", "Ratio", "1");
        row("compressor release", mble, { 0x4605, INT_MAX }, { 0x4606, 3 }, "Compressor", "Release", "2000");
        row("Live IN 1 gain", live, { 0x2104, 32767 }, { 0x2204, 10 }, "Input_IN1", "GAIN", "88");
        row("Easy IN 1 gain", tyro, { 0x2104, INT_MAX }, { 0x2105, 1 }, "Input_IN1", "GAIN", "88");
        row("Easy IN 2 gain", tyro, { 0x2204, INT_MAX }, { 0x2205, 0 }, "Input_IN2", "GAIN", "88");
        row("Mobile IN 2 gain", mble, { 0x2204, -1 }, { 0x2104, 20 }, "Input_IN2", "GAIN", "0");
        row("Pro AUX gain step", prof, { 0x2304, INT_MAX }, { 0x2305, 0 }, "Input_AUX", "GAIN", "9");
        row("Mobile loopback gain", mble, { 0x5103, 40 }, { 0x5104, 0 }, "Output_LB12", "GAIN", "0");
        row("Mobile playback gain", mble, { 0x5303, INT_MIN }, { 0x5304, 0 }, "Input_PB12", "GAIN", "-90");
        row("Live noise reduction", live, { 0x4406, 100 }, { 0x4408, 50 }, "", "", "");
        row("Mobile reverb room", mble, { 0x4409, INT_MAX }, { 0x440A, 5 }, "", "", "");
        row("Pro headphone gain step", prof, { 0x6403, 1000 }, { 0x6404, 0 }, "Output_HP", "GAIN", "9");
        row("headphone output gain", prof, { 0x6403, INT_MIN }, { 0x6404, 1 }, "EQ_HP", "GainOutput", "-90");
        // Values the widgets cannot show at all, with nothing stored.
        row("input equaliser gain", prof, { 0x9B12, INT_MAX }, { 0x9B13, 0 }, "", "", "");
        row("headphone equaliser input gain", prof, { 0xAB14, INT_MIN }, { 0xAB0F, 1 }, "", "", "");
        row("Live IN 1/2 mixer level", live, { 0x9B0B, 1900 }, { 0x9B0C, 1900 }, "", "", "");
        row("Pro stereo mixer level", prof, { 0x2301, 32767 }, { 0x2401, INT_MAX }, "", "", "");
        row("equaliser type", live, { 0x9102, INT_MIN }, { 0x9107, INT_MAX }, "", "", "");
        row("equaliser gain", prof, { 0xA303, INT_MAX }, { 0xA304, INT_MIN }, "", "", "");
    }
    void outOfRangeReportsShowAtTheEndsAndGoNowhere()
    {
        QFETCH(int, mode);
        QFETCH(QPoint, report);
        QFETCH(QPoint, later);
        QFETCH(QString, name);
        QFETCH(QString, key);
        SentFrames sent;
        showPage(mode, sent);
        const auto echoes = [&sent](int id) {
            QList<SentFrames::Frame> frames = sent.take();
            frames.removeIf([id](const SentFrames::Frame& frame) { return isDerived(id, frame.id); });
            return describe(frames);
        };
        feed(report.x(), report.y());
        QCOMPARE(echoes(report.x()), QString());
        if (!name.isEmpty())
            QTEST(stored(mode, name, key).toString(), "stored");
        feed(later.x(), later.y());
        QCoreApplication::processEvents();
        QCOMPARE(echoes(later.x()), QString());
    }

    // A stored number that is no number or outside its control's range loads
    // as the key's default: the page's load sends what it sends with the
    // default stored.
    void storedNumbersOutsideTheirRangesLoadAsTheirDefaults_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");

        const int mble = MainWindow_R74::PageMble;
        const int live = MainWindow_R74::PageLive;
        const int prof = MainWindow_R74::PageProf;
        QTest::newRow("Pro loopback gain above a float") << prof << "Loopback_LB12" << "GAIN" << "1e39";
        QTest::newRow("Pro loopback gain above an int") << prof << "Loopback_LB34" << "GAIN" << "3e9";
        QTest::newRow("Pro loopback gain not a number") << prof << "Loopback_LB56" << "GAIN" << "nan";
        QTest::newRow("Pro headphone gain") << prof << "Output_HP" << "GAIN" << "-inf";
        QTest::newRow("Live IN 1 gain") << live << "Input_IN1" << "GAIN" << "1e39";
        QTest::newRow("Live IN 2 balance") << live << "Input_IN2" << "Balance" << "nan";
        QTest::newRow("Live FX send") << live << "Effect_Integration" << "Input1Level" << "3e9";
        QTest::newRow("Live mixer gain") << live << "Mixer_AUX" << "MixA_GAIN" << "1e39";
        QTest::newRow("Mobile IN 1 gain") << mble << "Input_IN1" << "GAIN" << "3e9";
        QTest::newRow("Mobile compressor ratio") << mble << "Compressor" << "Ratio" << "nan";
        QTest::newRow("Mobile compressor gain") << mble << "Compressor" << "Gain" << "1e39";
    }
    void storedNumbersOutsideTheirRangesLoadAsTheirDefaults()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, text);
        const auto autoSave = writingEveryChange();
        SentFrames sent;
        showPage(mode, sent);
        WorkspaceObserver* strip = observer(mode, name);
        QVERIFY(strip);
        const QVariant byDefault = strip->loadValue(key);
        QVERIFY(byDefault.isValid());
        const int elsewhere = mode == MainWindow_R74::PageLive ? MainWindow_R74::PageProf : MainWindow_R74::PageLive;
        const auto reload = [&] {
            QCoreApplication::processEvents();
            showPage(elsewhere, sent);
            mWindow->setPage(mode);
            QCoreApplication::processEvents();
            return describe(sent.take());
        };
        strip->WorkspaceObserver::saveValue(key, text);
        const QString withText = reload();
        strip->WorkspaceObserver::saveValue(key, byDefault);
        const QString withDefault = reload();
        QCOMPARE(withText, withDefault);
    }

    // A dialog, and a Mobile loopback strip, shows the device's values on
    // every page but keeps them only in the workspaces of the pages that
    // show it.
    void offPageWidgetsKeepNothingInOtherPagesWorkspaces_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QList<QPoint>>("reports");

        const QList<QPoint> compressor { { 0x4601, 0 }, { 0x4602, -12 }, { 0x4603, 25 }, { 0x4604, 50 },
            { 0x4605, 900 }, { 0x4606, 6 }, { 0x4607, 1 }, { 0x4608, 40 } };
        const QList<QPoint> ducking { { 0x4307, 1 } };
        const QList<QPoint> fxSends { { 0x4401, -20 }, { 0x4405, -30 } };
        for (int mode : { MainWindow_R74::PageTyro, MainWindow_R74::PageProf }) {
            const QByteArray page = pageName(mode).toLatin1();
            QTest::newRow(page + ", compressor") << mode << "Compressor" << compressor;
            QTest::newRow(page + ", ducking") << mode << "Ducking" << ducking;
        }
        for (int mode : { MainWindow_R74::PageMble, MainWindow_R74::PageTyro, MainWindow_R74::PageProf })
            QTest::newRow(pageName(mode).toLatin1() + ", FX sends") << mode << "Effect_Integration" << fxSends;
        const QList<QPoint> headphones { { 0xAB0F, 1 }, { 0xAB14, -20 }, { 0x6403, 50 }, { 0xA303, -35 } };
        for (int mode : { MainWindow_R74::PageMble, MainWindow_R74::PageLive, MainWindow_R74::PageTyro })
            QTest::newRow(pageName(mode).toLatin1() + ", headphone equaliser") << mode << "EQ_HP" << headphones;
        // The gains as the Live and Pro loopback pairs leave them (0 dB as a
        // linear 2^25), which reach the Mobile strips as decibels.
        const QList<QPoint> recording { { 0x5103, 1 << 25 }, { 0x5104, 1 } };
        const QList<QPoint> playback { { 0x5303, 1 << 25 }, { 0x5304, 1 } };
        for (int mode : { MainWindow_R74::PageLive, MainWindow_R74::PageTyro, MainWindow_R74::PageProf }) {
            QTest::newRow(pageName(mode).toLatin1() + ", Mobile recording") << mode << "Output_LB12" << recording;
            QTest::newRow(pageName(mode).toLatin1() + ", Mobile playback 1/2") << mode << "Input_PB12" << playback;
        }
        QTest::newRow("Easy, input equaliser") << int(MainWindow_R74::PageTyro) << "EQ_IN1"
                                               << QList<QPoint> { { 0x9B0F, 1 }, { 0x9B12, -6 }, { 0x9103, 40 } };
    }
    void offPageWidgetsKeepNothingInOtherPagesWorkspaces()
    {
        QFETCH(int, mode);
        QFETCH(QString, group);
        QFETCH(QList<QPoint>, reports);
        const auto autoSave = writingEveryChange();
        SentFrames sent;
        showPage(mode, sent);
        QList<SentFrames::Frame> echoed;
        for (const QPoint& report : reports) {
            feed(report.x(), report.y());
            QCoreApplication::processEvents();
            for (const SentFrames::Frame& frame : sent.take()) {
                if (!isDerived(report.x(), frame.id))
                    echoed << frame;
            }
        }
        const QRegularExpression header(QStringLiteral("(^|\\n)\\[%1\\]\\r?\\n").arg(group));
        QVERIFY2(!header.match(QString::fromUtf8(openWorkspaceText())).hasMatch(),
            qPrintable(group + " written into " + WorkspaceSubject::instance().currentFile()));
        QCOMPARE(describe(echoed), QString());
    }

    // The balance never goes to the device, which reports its standing value
    // with every state answer: the user's balance outlives the page switches
    // and a restart (a new window on the same workspace); a balance changed
    // on the device shows.
    void theUsersBalanceOutlivesTheDevicesStandingValue_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("input");
        QTest::newRow("IN 1") << 0x210B << "Input_IN1";
        QTest::newRow("IN 2") << 0x220B << "Input_IN2";
    }
    void theUsersBalanceOutlivesTheDevicesStandingValue()
    {
        QFETCH(int, id);
        QFETCH(QString, input);
        const int live = MainWindow_R74::PageLive;
        const auto balance = [&] { return stored(live, input, "Balance").toDouble(); };
        const auto autoSave = writingEveryChange();
        SentFrames sent;
        showPage(live, sent);
        feed(id, 100);
        auto* slider = dynamic_cast<QWidget*>(observer(live, input))->findChild<HSliderS1M1*>("widgetHSlider");
        QVERIFY(slider);
        slider->setValue(60, true);
        QCOMPARE(balance(), 60.0);
        feed(id, 100);
        QCOMPARE(balance(), 60.0);

        showPage(MainWindow_R74::PageProf, sent);
        showPage(live, sent);
        feed(id, 100);
        QCOMPARE(balance(), 60.0);

        QCoreApplication::processEvents();
        mWindow.reset();
        mWindow = std::make_unique<MainWindow_R74>();
        mWindow->device().setDebugFlag(true);
        showPage(live, sent);
        QCOMPARE(balance(), 60.0);
        feed(id, 100);
        QCOMPARE(balance(), 60.0);

        feed(id, 150);
        QCOMPARE(balance(), 150.0);
        slider = dynamic_cast<QWidget*>(observer(live, input))->findChild<HSliderS1M1*>("widgetHSlider");
        QCOMPARE(slider->value(), 150.0f);
    }

    void everyValueOfEveryReportOnEveryPage_data()
    {
        QTest::addColumn<int>("mode");
        for (int mode : { MainWindow_R74::PageMble, MainWindow_R74::PageLive, MainWindow_R74::PageTyro,
                 MainWindow_R74::PageProf })
            QTest::newRow(qPrintable(pageName(mode))) << mode;
    }
    void everyValueOfEveryReportOnEveryPage()
    {
        QFETCH(int, mode);
        SentFrames sent;
        showPage(mode, sent);
        QStringList echoes;
        for (const R74ReportTable::Report& report : R74ReportTable::reports()) {
            for (int value : R74ReportTable::replayValues(report)) {
                feed(report.id, value);
                QList<SentFrames::Frame> frames = sent.take();
                frames.removeIf([&](const SentFrames::Frame& frame) { return isDerived(report.id, frame.id); });
                if (!frames.isEmpty())
                    echoes << QStringLiteral("%1 = %2 sent %3").arg(hex(report.id)).arg(value).arg(describe(frames));
            }
            // What waits for the event loop (the workspace's write) runs too.
            QCoreApplication::processEvents();
            const QList<SentFrames::Frame> later = sent.take();
            if (!later.isEmpty())
                echoes << QStringLiteral("after %1: %2").arg(hex(report.id)).arg(describe(later));
        }
        QVERIFY2(echoes.isEmpty(), qPrintable(echoes.mid(0, 20).join('\n')));
    }
};

QTEST_MAIN(TestR74ReportRanges)
#include "tst_r74reportranges.moc"
