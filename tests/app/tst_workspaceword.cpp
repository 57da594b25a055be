// The one checked reading of a word kept in a workspace: what a file may hold
// for a type, a channel or a source, against the control's words.

#include "app/WorkspaceObserver.h"
#include "app/WorkspaceWord.h"

#include <QRegularExpression>
#include <QTest>

namespace {

class MicrophoneObserver : public WorkspaceObserver
{
public:
    MicrophoneObserver()
        : WorkspaceObserver(QStringLiteral("Input_IN1"))
    {
    }
    void loadFromWorkspace() override { }
};

} // namespace

class TestWorkspaceWord : public QObject
{
    Q_OBJECT

private slots:
    // Before registration or with no workspace open, loadValue's 0 is no
    // stored value: it reads as ever, a word of the control or the default,
    // and nothing is logged.
    void readsWithoutAWorkspaceSilently()
    {
        QTest::failOnWarning(QRegularExpression("^WorkspaceWord::read "));
        MicrophoneObserver unregistered;
        const QString mic = QStringLiteral("MIC");
        QCOMPARE(WorkspaceWord::read(unregistered, mic, { "Mic1", "Mic2" }, "Mic2"), QStringLiteral("Mic2"));
        QCOMPARE(WorkspaceWord::read(unregistered, mic, { "1", "0" }, "1"), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceWord)
#include "tst_workspaceword.moc"
