// The one checked reading of a number kept in a workspace: what a file may
// hold for a gain, against the key's range and default.

#include "app/WorkspaceNumber.h"
#include "app/WorkspaceObserver.h"

#include "support/WorkspaceFixture.h"

#include <QRegularExpression>
#include <QTest>

namespace {

class StoringObserver : public WorkspaceObserver
{
public:
    StoringObserver()
        : WorkspaceObserver(QStringLiteral("Loopback_LB12"))
    {
    }
    void loadFromWorkspace() override { }
};

} // namespace

class TestWorkspaceNumber : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlyFiniteNumbersInRange_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("read");
        QTest::addColumn<bool>("logged");
        // Range -90..12, default -6.
        QTest::newRow("whole number") << QVariant("-20") << -20.0 << false;
        QTest::newRow("fraction") << QVariant("-2.5") << -2.5 << false;
        QTest::newRow("lowest") << QVariant(-90) << -90.0 << false;
        QTest::newRow("highest") << QVariant(12.0) << 12.0 << false;
        QTest::newRow("missing") << QVariant() << -6.0 << false;
        QTest::newRow("above a float") << QVariant("1e39") << -6.0 << true;
        QTest::newRow("above an int") << QVariant("3e9") << -6.0 << true;
        QTest::newRow("not a number") << QVariant("nan") << -6.0 << true;
        QTest::newRow("infinite") << QVariant("-inf") << -6.0 << true;
        QTest::newRow("a word") << QVariant("loud") << -6.0 << true;
        QTest::newRow("empty") << QVariant("") << -6.0 << true;
        QTest::newRow("just above") << QVariant("12.5") << -6.0 << true;
        QTest::newRow("just below") << QVariant(-91) << -6.0 << true;
    }
    void readsOnlyFiniteNumbersInRange()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, read);
        QFETCH(bool, logged);
        WorkspaceFixture workspace;
        StoringObserver observer;
        workspace.open({ &observer });
        if (stored.isValid())
            observer.saveValue("GAIN", stored);
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^WorkspaceNumber::read //Loopback_LB12/GAIN "));
        QCOMPARE(WorkspaceNumber::read(observer, "GAIN", -90, 12, -6), read);
    }

    // Before registration or with no workspace open, loadValue's 0 is no
    // stored value: it reads as ever, a number in range or the default, and
    // nothing is logged.
    void readsWithoutAWorkspaceSilently()
    {
        QTest::failOnWarning(QRegularExpression("^WorkspaceNumber::read "));
        StoringObserver unregistered;
        QCOMPARE(WorkspaceNumber::read(unregistered, "GAIN", -90, 12, -6), 0.0);
        QCOMPARE(WorkspaceNumber::read(unregistered, "GAIN", 1, 30, 16), 16.0);
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceNumber)
#include "tst_workspacenumber.moc"
