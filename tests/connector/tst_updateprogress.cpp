/*
 * Feeds key and value pairs to an UpdateProgressPresenter and checks the progress text, bar,
 * messages and outcome that follow. RecordingView takes the place of the real page: it keeps the
 * latest value of the three outputs and a joint log of the calls. The table-driven test compares
 * the latest values after a run of reports, and the two shorter tests look at call order and at a
 * language change halfway. The language travels through QSettings, which outlives a single test,
 * so it has to be written before a report is presented.
 */
#include "connector/DeviceConnectorViewBase.h"
#include "connector/UpdateProgressPresenter.h"

#include <QSettings>
#include <QTest>

namespace {

using Outcome = UpdateProgressPresenter::Outcome;

// Records what the presenter does to the progress page, in order.
class RecordingView : public DeviceConnectorViewBase
{
public:
    // One log for all three setters, because the order between them cannot be seen from the latest
    // values. An empty message is still logged, as "messages " with a trailing space.
    QStringList calls;
    // A starting value that no expected report produces, so a row expecting "untouched" shows that
    // the text setter was not called. The -1 of the bar works the same way.
    QString text = "untouched";
    int bar = -1;
    // Starts empty, so an expected empty string does not tell a cleared message from one that was
    // not set; the call log does.
    QString messages;

    void setFont(const QFont&) override { }
    void setLanguage(const QString&) override { }
    void setVersion(const QString&, const QString&) override { }
    void setProgressText(const QString& value) override
    {
        text = value;
        calls << "text " + value;
    }
    void setProgressValue(int value) override
    {
        bar = value;
        calls << "bar " + QString::number(value);
    }
    void setProgressMessages(const QString& value) override
    {
        messages = value;
        calls << "messages " + value;
    }
    int currentPage() const override { return 8; }
    void setPage(int) override { }
};

using Pair = QPair<QString, QString>;

} // namespace

// Has to stand at global scope, outside the unnamed namespace, and before the first use of Outcome
// as a test column.
Q_DECLARE_METATYPE(Outcome)

class TestUpdateProgress : public QObject
{
    Q_OBJECT

private slots:
    void reportsBecomeTextsBarAndMessages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<Pair>>("reports");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<Outcome>("outcome");
        // A bare braced list cannot be streamed into a row, so this gives it the column's type.
        const auto run = [](std::initializer_list<Pair> pairs) { return QList<Pair>(pairs); };
        QTest::newRow("download start") << "English" << run({ { "DownloadState", "Start" } }) << "Downloading  0%" << 0
                                        << "" << Outcome::None;
        QTest::newRow("download progress") << "English" << run({ { "DownloadProgress", "57" } })
                                           << "Downloading  57%" << 57 << "" << Outcome::None;
        // Text that does not parse counts as 0, and both text and bar are still set.
        QTest::newRow("progress not a number")
            << "English" << run({ { "DownloadProgress", "lots" } }) << "Downloading  0%" << 0 << "" << Outcome::None;
        QTest::newRow("download success") << "English" << run({ { "DownloadState", "Success" } })
                                          << "Download Success" << -1 << "" << Outcome::None;
        // A failure leaves the page as it was; the outcome alone tells the caller.
        QTest::newRow("download failed") << "English" << run({ { "DownloadState", "Failed" } }) << "untouched" << -1
                                         << "" << Outcome::DownloadFailed;
        // Size and speed change nothing on the page by themselves. They are kept until the
        // completed amount arrives and the three are joined into one line.
        QTest::newRow("completed with size and speed")
            << "English"
            << run({ { "DownloadFileSize", "10.0 MB" }, { "DownloadSpeed", "1.3 MB/s" },
                   { "DownloadCompleted", "4.2 MB" } })
            << "untouched" << -1 << "4.2 MB / 10.0 MB  ( 1.3 MB/s )" << Outcome::None;
        QTest::newRow("completed before size and speed")
            << "English" << run({ { "DownloadCompleted", "1.0 KB" } }) << "untouched" << -1
            << "1.0 KB / 0B  ( 0B/s )" << Outcome::None;
        // Start drops the kept 2.0 KB and 1.0 KB/s, so the 0.5 KB that follows is shown against
        // the 0B defaults.
        QTest::newRow("start forgets size and speed")
            << "English"
            << run({ { "UpdateFileSize", "2.0 KB" }, { "UpdateSpeed", "1.0 KB/s" }, { "UpdateState", "Start" },
                   { "UpdateCompleted", "0.5 KB" } })
            << "Updating  0%" << 0 << "0.5 KB / 0B  ( 0B/s )" << Outcome::None;
        QTest::newRow("update progress") << "English" << run({ { "UpdateProgress", "100" } }) << "Updating  100%"
                                         << 100 << "" << Outcome::None;
        QTest::newRow("update success") << "English" << run({ { "UpdateState", "Success" } }) << "Complete update"
                                        << -1 << "" << Outcome::UpdateSucceeded;
        QTest::newRow("update failed") << "English" << run({ { "UpdateState", "Failed" } }) << "untouched" << -1 << ""
                                       << Outcome::UpdateFailed;
        QTest::newRow("chinese download") << "Chinese" << run({ { "DownloadProgress", "3" } }) << "下载中  3%" << 3
                                          << "" << Outcome::None;
        QTest::newRow("chinese done") << "Chinese" << run({ { "DownloadState", "Success" } }) << "完成下载" << -1 << ""
                                      << Outcome::None;
        QTest::newRow("chinese update") << "Chinese" << run({ { "UpdateState", "Start" } }) << "更新中  0%" << 0
                                        << "" << Outcome::None;
        QTest::newRow("chinese complete") << "Chinese" << run({ { "UpdateState", "Success" } }) << "完成更新" << -1
                                          << "" << Outcome::UpdateSucceeded;
        // Without wording for the language the text is left alone, but the bar still moves to 40.
        QTest::newRow("unknown language keeps the text")
            << "Klingon" << run({ { "DownloadProgress", "40" } }) << "untouched" << 40 << "" << Outcome::None;
        QTest::newRow("unknown keys") << "English"
                                      << run({ { "DownloadNothing", "1" }, { "Other", "2" }, { "DownloadState", "Odd" } })
                                      << "untouched" << -1 << "" << Outcome::None;
    }
    void reportsBecomeTextsBarAndMessages()
    {
        QFETCH(QString, language);
        QFETCH(QList<Pair>, reports);
        QSettings().setValue("Language", language);
        RecordingView view;
        UpdateProgressPresenter presenter;
        // Overwritten by each report, so the row's expected outcome is that of the last one.
        Outcome outcome = Outcome::None;
        for (const Pair& report : reports)
            outcome = presenter.present(view, report.first, report.second);
        QTEST(view.text, "text");
        QTEST(view.bar, "bar");
        QTEST(view.messages, "messages");
        QTEST(outcome, "outcome");
    }

    void barComesBeforeTheText()
    {
        QSettings().setValue("Language", "English");
        RecordingView view;
        UpdateProgressPresenter presenter;
        presenter.present(view, "UpdateProgress", "12");
        presenter.present(view, "DownloadState", "Start");
        // The two kinds of report differ in order: progress sets the bar and then the text, while
        // Start sets the text, then the bar, then clears the messages.
        QCOMPARE(view.calls, (QStringList { "bar 12", "text Updating  12%", "text Downloading  0%", "bar 0", "messages " }));
    }

    void languageIsReadAtEveryReport()
    {
        // The same presenter serves both languages, so a language remembered from its construction
        // or first report would fail the second comparison.
        RecordingView view;
        UpdateProgressPresenter presenter;
        QSettings().setValue("Language", "English");
        presenter.present(view, "DownloadProgress", "10");
        QCOMPARE(view.text, QString("Downloading  10%"));
        QSettings().setValue("Language", "Chinese");
        presenter.present(view, "DownloadProgress", "11");
        QCOMPARE(view.text, QString("下载中  11%"));
    }
};

QTEST_MAIN(TestUpdateProgress)
#include "tst_updateprogress.moc"
