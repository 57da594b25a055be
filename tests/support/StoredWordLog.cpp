/*
 * Sets QTest's message rules for one coming load.
 */
#include "support/StoredWordLog.h"

#include <QTest>

void StoredWordLog::expect(const QString& group, const QString& key, const QString& stored, bool logged)
{
    if (logged) {
        const QString line = QStringLiteral("WorkspaceWord::read //%1/%2 \"%3\" ").arg(group, key, stored);
        // QTest applies ignored messages before failOnWarning(), and fails the test when an
        // ignored one never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(line)));
    }
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^WorkspaceWord::read ")));
}
