#include "support/SheetHistory.h"

#include <QTest>
#include <QWidget>

#include <optional>

// The recorder the sheet tests count with keeps each widget's history apart,
// also from a widget made later at the same address.
class TestSheetHistory : public QObject
{
    Q_OBJECT

private slots:
    void aWidgetAtAFormerWidgetsAddressStartsWithNoHistory()
    {
        SheetHistory history;
        std::optional<QWidget> slot;
        slot.emplace();
        QWidget* const first = &*slot;
        first->setStyleSheet("QWidget { color: red; }");
        QCOMPARE(history.of(first), QStringList { "QWidget { color: red; }" });
        QVERIFY(history.styleChangesOf(first) > 0);

        slot.reset();
        slot.emplace();
        QWidget* const second = &*slot;
        QCOMPARE(second, first);
        QCOMPARE(history.of(second), QStringList());
        QCOMPARE(history.styleChangesOf(second), 0);
        second->setStyleSheet("QWidget { color: blue; }");
        QCOMPARE(history.of(second), QStringList { "QWidget { color: blue; }" });
    }
};

QTEST_MAIN(TestSheetHistory)
#include "tst_sheethistory.moc"
