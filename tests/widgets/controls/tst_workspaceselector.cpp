/*
 * Tests a combo box that selects, names, copies and deletes workspaces, by comparing the verbs it
 * sends through attributeChanged. init() fills it with A, B and C, B being current, and reads off
 * the first signal, so each case starts with an empty record. Cases then act through choose(),
 * type(), pressReturn() and deleteRow(), and verbs() returns what was sent and empties the record.
 * Questions are answered by ModalAnswers, which must be set up before the step that opens the box.
 * Two action rows follow the names in the list, so three names make five rows.
 */
#include "app/AppSettingsSubject.h"
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "support/SheetHistory.h"
#include "support/Wheel.h"
#include "widgets/controls/ComboBoxS1M1.h"
#include "widgets/controls/ComboBoxS1M1_ItemS1M1.h"
#include "widgets/controls/GeneratedWorkspaceName.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Form of a generated name: year, month with day, hour with minute and seconds, then a counter if
// the name was taken.
const QRegularExpression kDateTimeName("^\\d{4}-\\d{4}-\\d{4}-\\d{2}(-\\d+)?$");

} // namespace

class TestWorkspaceSelector : public QObject
{
    Q_OBJECT

    std::unique_ptr<WheelCountingPage> mPage;
    // Belongs to mPage through its layout: valid from init() until the page is reset.
    ComboBoxS1M1* mSelector = nullptr;
    std::unique_ptr<QSignalSpy> mSpy;

    // Gives the signals in the order sent, each as verb, blank and value, and clears the spy, so a
    // second call shows what came in between. A signal with the wrong object name adds a line of
    // its own, which makes the caller's comparison fail.
    QStringList verbs()
    {
        QStringList list;
        for (const QList<QVariant>& call : *mSpy) {
            if (call.at(0).toString() != "Workspace")
                list << "wrong object name " + call.at(0).toString();
            list << call.at(1).toString() + " " + call.at(2).toString();
        }
        mSpy->clear();
        return list;
    }

    // Includes the two action rows at the end; workspaceNames() leaves them out.
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < mSelector->count(); ++i)
            texts << mSelector->itemText(i);
        return texts;
    }

    // Maps each row text to the widget laid over that row. Action rows have none and do not
    // appear. The map sorts its keys, so callers compare them with a sorted list.
    QMap<QString, QWidget*> rowWidgets() const
    {
        QMap<QString, QWidget*> widgets;
        QListWidget* list = mSelector->listWidget();
        for (int i = 0; i < list->count(); ++i) {
            if (QWidget* widget = list->itemWidget(list->item(i)))
                widgets.insert(list->item(i)->text(), widget);
        }
        return widgets;
    }

    // Selects by exact text, which for the action rows includes their trailing blanks. A failed
    // check here leaves this helper but not the case: the case runs on and is marked as failed.
    void choose(const QString& text)
    {
        const int index = mSelector->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(index >= 0, qPrintable(text));
        mSelector->setCurrentIndex(index);
    }

    // The keys go to the combo box and not to its line edit, as they do while the box has the
    // focus.
    void type(const QString& text)
    {
        QTest::keyClicks(mSelector, text);
    }

    // Runs the event loop once, so that a commit that was put off is done before the case looks at
    // the result.
    void pressReturn()
    {
        QTest::keyClick(mSelector, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // The click brings up a question, so the caller must have queued its answer before this.
    void deleteRow(const QString& name)
    {
        const int index = mSelector->findText(name);
        QVERIFY(index >= 0);
        auto* row = qobject_cast<ComboBoxS1M1_ItemS1M1*>(
            mSelector->listWidget()->itemWidget(mSelector->listWidget()->item(index)));
        QVERIFY(row);
        // The row widget's object name is the name of its workspace; a mismatch would delete the
        // wrong one.
        QCOMPARE(row->objectName(), name);
        row->deleteButton()->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
        AppSettingsSubject::instance();
    }

    void init()
    {
        mPage = std::make_unique<WheelCountingPage>();
        auto* layout = new QVBoxLayout(mPage.get());
        mSelector = new ComboBoxS1M1;
        // Sent as the first value of each signal; verbs() checks it.
        mSelector->setObjectName("Workspace");
        // The header bar gives it a fixed size; in a layout its font would
        // follow its height and its height its font.
        mSelector->setFixedSize(200, 30);
        layout->addWidget(mSelector);
        layout->addWidget(new QLineEdit);
        mSelector->setLanguage("English");
        mSelector->setFont(GlobalFont::instance().getFont());
        mPage->resize(260, 80);
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        // Created before the fill, so that the fill's own signal is seen, checked and removed.
        mSpy = std::make_unique<QSignalSpy>(mSelector, &ComboBoxS1M1::attributeChanged);
        mSelector->setItems({ "A", "B", "C" }, "B");
        QCOMPARE(verbs(), QStringList { "ItemChanged B" });
    }

    void cleanup()
    {
        mSpy.reset();
        mPage.reset();
    }

    // The current name must be in the list. If it is not, or if there are no names, the selector
    // adds a generated one behind the given names, reports it as new and then selects it.
    void fillWithoutTheCurrentNameInventsOne_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("current");
        QTest::newRow("empty list") << QStringList() << "";
        QTest::newRow("current missing") << QStringList { "A" } << "Z";
    }
    void fillWithoutTheCurrentNameInventsOne()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, current);
        mSelector->setItems(names, current);
        const QStringList seen = verbs();
        QCOMPARE(seen.size(), 2);
        // Takes everything after the first blank, so a name with blanks in it would stay whole.
        const QString name = seen.at(0).section(' ', 1);
        QVERIFY2(kDateTimeName.match(name).hasMatch(), qPrintable(name));
        QCOMPARE(seen, (QStringList { "NewItem " + name, "ItemChanged " + name }));
        QCOMPARE(rows(), names + QStringList({ name, "New Workspace      ", "Restore Default      " }));
        QCOMPARE(mSelector->currentText(), name);
    }

    // The time is passed in, which makes the result predictable. The counter starts at 2 and rises
    // until the name is free: with the plain name and "-2" taken, "-3" comes out.
    void generatedNamesNeverRepeat()
    {
        const QDateTime now(QDate(2025, 10, 15), QTime(9, 30, 7));
        QCOMPARE(GeneratedWorkspaceName::make({}, now), QString("2025-1015-0930-07"));
        QCOMPARE(GeneratedWorkspaceName::make({ "2025-1015-0930-07" }, now), QString("2025-1015-0930-07-2"));
        QCOMPARE(GeneratedWorkspaceName::make({ "2025-1015-0930-07", "2025-1015-0930-07-2" }, now),
            QString("2025-1015-0930-07-3"));
    }

    void rowsCarryADustbinButActionsDoNot()
    {
        QListWidget* list = mSelector->listWidget();
        // Rows 0 to 2 are workspaces and can be deleted; 3 and 4 are the actions.
        for (int i = 0; i < 3; ++i)
            QVERIFY(qobject_cast<ComboBoxS1M1_ItemS1M1*>(list->itemWidget(list->item(i))));
        QVERIFY(!list->itemWidget(list->item(3)));
        QVERIFY(!list->itemWidget(list->item(4)));
    }

    // The box's and the list's sheets follow the box's height: a selector
    // built and shown at one height gets one sheet for each (a sheet given
    // before its height is known costs a parse and a polish of the list and
    // its rows, and is replaced at the first layout).
    void oneHeightGivesOneSheetEach()
    {
        // Created before the selector, so that it also records sheets set while the selector is
        // being built.
        SheetHistory history;
        QWidget page;
        page.setStyleSheet("background: #161616;");
        auto* selector = new ComboBoxS1M1(&page);
        selector->setFixedSize(200, 36); // not a new widget's height
        selector->setLanguage("English");
        selector->setFont(GlobalFont::instance().getFont());
        selector->setItems({ "A", "B" }, "A");
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // One recorded sheet that equals the final one: none was set earlier and replaced.
        QCOMPARE(history.of(selector), QStringList { selector->styleSheet() });
        QCOMPARE(history.of(selector->listWidget()), QStringList { selector->listWidget()->styleSheet() });
    }

    void reloadKeepsTheRowsOfNamesThatStay_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("same list") << QStringList { "A", "B", "C" } << "B" << QStringList { "A", "B", "C" };
        QTest::newRow("one gone") << QStringList { "A", "C" } << "C" << QStringList { "A", "C" };
        QTest::newRow("one added") << QStringList { "A", "B", "D", "C" } << "D" << QStringList { "A", "B", "C" };
        // C moves to the front and gets a new widget, while A and B keep their order and their
        // widgets.
        QTest::newRow("moved") << QStringList { "C", "A", "B" } << "A" << QStringList { "A", "B" };
        QTest::newRow("all new") << QStringList { "X" } << "X" << QStringList();
    }
    void reloadKeepsTheRowsOfNamesThatStay()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, current);
        QFETCH(QStringList, kept);
        // The old pointers are compared later but not followed, as the widgets of dropped names
        // may be gone by then.
        const QMap<QString, QWidget*> before = rowWidgets();
        mSelector->setItems(names, current);
        // A reload reports the current name once, even if it was current before.
        QCOMPARE(verbs(), QStringList { "ItemChanged " + current });
        QCOMPARE(rows(), names + QStringList({ "New Workspace      ", "Restore Default      " }));
        QCOMPARE(mSelector->currentText(), current);
        QCoreApplication::processEvents(); // dropped rows go at the next turn
        const QMap<QString, QWidget*> after = rowWidgets();
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(after.keys(), sorted);
        for (auto it = after.begin(); it != after.end(); ++it) {
            QCOMPARE(it.value()->objectName(), it.key());
            // Tests both ways: names in kept have the same widget as before, and the others must
            // have a new one.
            QCOMPARE(it.value() == before.value(it.key()), kept.contains(it.key()));
            // The popup is closed, so isVisible() would be false for each row. This asks whether
            // the row would show if the list did.
            QVERIFY(it.value()->isVisibleTo(mSelector->listWidget()));
        }
    }

    void pickingAnotherWorkspace()
    {
        choose("C");
        QCOMPARE(verbs(), QStringList { "ItemChanged C" });
        QCOMPARE(mSelector->currentName(), QString("C"));
    }

    // Picking an action row makes the combo box select that row for a moment. The selector has to
    // return to B and send the action with B as its value, and no ItemChanged.
    void actionsLeaveTheSelectionAlone_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("row");
        QTest::newRow("English") << "English" << "Restore Default      ";
        QTest::newRow("Chinese") << "Chinese" << "恢复默认      ";
    }
    void actionsLeaveTheSelectionAlone()
    {
        QFETCH(QString, language);
        QFETCH(QString, row);
        // Changes the texts of the action rows, so the row is looked up by its text in that
        // language.
        mSelector->setLanguage(language);
        choose(row);
        QCOMPARE(verbs(), QStringList { "RestoreDefault B" });
        QCOMPARE(mSelector->currentText(), QString("B"));
        mSelector->importWorkspace();
        mSelector->exportWorkspace();
        // Export carries the current name, Import just a 1.
        QCOMPARE(verbs(), (QStringList { "Import 1", "Export B" }));
        QCOMPARE(mSelector->currentText(), QString("B"));
    }

    void newWorkspaceIsNamedInPlace()
    {
        choose("New Workspace      ");
        QVERIFY(mSelector->isNaming());
        QCOMPARE(mSelector->lineEdit()->text(), QString());
        // The list must not open while a name is being typed.
        mSelector->showPopup();
        QVERIFY(!mSelector->view()->isVisible());
        type("Studio");
        pressReturn();
        QCOMPARE(verbs(), (QStringList { "NewItem Studio", "ItemChanged Studio" }));
        QVERIFY(!mSelector->isNaming());
        // The new name goes behind the other names and before the action rows, and gets a row
        // widget like them.
        QCOMPARE(rows(), (QStringList { "A", "B", "C", "Studio", "New Workspace      ", "Restore Default      " }));
        QVERIFY(qobject_cast<ComboBoxS1M1_ItemS1M1*>(
            mSelector->listWidget()->itemWidget(mSelector->listWidget()->item(3))));
    }

    // Follows the same path as a new workspace, with ItemSaveAs in place of NewItem.
    void saveAsIsNamedInPlace()
    {
        mSelector->saveWorkspaceAs();
        QVERIFY(mSelector->isNaming());
        type("Copy");
        pressReturn();
        QCOMPARE(verbs(), (QStringList { "ItemSaveAs Copy", "ItemChanged Copy" }));
    }

    // The second key arrives before the event loop has run, when a commit put off by the first may
    // still be pending. It must not start another.
    void doubleReturnCommitsOnce()
    {
        choose("New Workspace      ");
        type("Once");
        QTest::keyClick(mSelector, Qt::Key_Return);
        QTest::keyClick(mSelector, Qt::Key_Enter);
        QCoreApplication::processEvents();
        // A second turn, so that a commit queued twice would show up.
        QCoreApplication::processEvents();
        QCOMPARE(verbs(), (QStringList { "NewItem Once", "ItemChanged Once" }));
    }

    void leavingByMouseCommitsButTabDoesNot()
    {
        choose("New Workspace      ");
        type("Left");
        // The events are sent by hand, because the selector decides by the reason they carry:
        // leaving with Tab keeps the naming open, a mouse click elsewhere commits the name.
        QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(mSelector, &tab);
        QCoreApplication::processEvents();
        QVERIFY(mSelector->isNaming());
        QCOMPARE(verbs(), QStringList());
        QFocusEvent click(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(mSelector, &click);
        QCoreApplication::processEvents();
        QCOMPARE(verbs(), (QStringList { "NewItem Left", "ItemChanged Left" }));
    }

    // An empty name is not refused like the reserved ones below; a generated name takes its place.
    void emptyNameBecomesADateTimeName()
    {
        choose("New Workspace      ");
        pressReturn();
        const QStringList seen = verbs();
        QCOMPARE(seen.size(), 2);
        QVERIFY(kDateTimeName.match(seen.at(0).section(' ', 1)).hasMatch());
        QVERIFY(seen.at(0).startsWith("NewItem "));
    }

    // Action texts are reserved in both languages, with or without their trailing blanks, whatever
    // the language now shown. A dot and two dots stand for directories in file systems.
    void actionTextsAndDotNamesAreNoNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("action, trimmed") << "New Workspace";
        QTest::newRow("action, with blanks") << "Restore Default      ";
        QTest::newRow("action, Chinese") << "新建工作区";
        QTest::newRow("save as text") << "Save Workspace as...";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
    }
    void actionTextsAndDotNamesAreNoNames()
    {
        QFETCH(QString, typed);
        choose("New Workspace      ");
        mSelector->lineEdit()->setText(typed);
        ModalAnswers answers; // no question may come up
        pressReturn();
        QCOMPARE(answers.unexpected(), 0);
        // The name is refused without a question: naming goes on, nothing is sent and the list
        // still has its three names and two actions.
        QVERIFY(mSelector->isNaming());
        QCOMPARE(verbs(), QStringList());
        QCOMPARE(rows().size(), 5);
    }

    // Ten characters are dropped and the eleven letters stay. Nine of the ten are those Windows
    // forbids in file names; the @ is refused as well.
    void forbiddenCharactersCannotBeTyped()
    {
        choose("New Workspace      ");
        type("a/b\\c:d*e?f\"g<h>i|j@k");
        QCOMPARE(mSelector->lineEdit()->text(), QString("abcdefghijk"));
    }

    void typedNamesStayWithin127Pixels()
    {
        choose("New Workspace      ");
        type(QString(60, QChar('W')));
        QFont font = GlobalFont::instance().getFont();
        // The limit is measured in the application font at 9 points, so the test must use the same
        // size.
        font.setPointSize(9);
        const QString name = mSelector->lineEdit()->text();
        QVERIFY(QFontMetrics(font).horizontalAdvance(name) <= 127);
        // Checked from both sides: the name fits, and one more W would not, so no more was cut
        // than necessary.
        QVERIFY(QFontMetrics(font).horizontalAdvance(name + "W") > 127);
    }

    void pastedHugeNameIsCutInOneStep()
    {
        choose("New Workspace      ");
        // Counts the steps of the cut. Removing one character at a time would show up as thousands
        // of changes.
        QSignalSpy changes(mSelector->lineEdit(), &QLineEdit::textChanged);
        mSelector->lineEdit()->setText(QString(30000, QChar('W')));
        // The paste and the one cut to the longest name that fits.
        QCOMPARE(changes.count(), 2);
        QFont font = GlobalFont::instance().getFont();
        font.setPointSize(9);
        const QString name = mSelector->lineEdit()->text();
        QVERIFY(QFontMetrics(font).horizontalAdvance(name) <= 127);
        QVERIFY(QFontMetrics(font).horizontalAdvance(name + "W") > 127);
    }

    // Names are compared with regard to case, so "a" is free beside "A" and no question comes up.
    void caseVariantOfAnExistingNameIsFree()
    {
        choose("New Workspace      ");
        type("a");
        ModalAnswers answers;
        pressReturn();
        QCOMPARE(answers.unexpected(), 0);
        QCOMPARE(verbs(), (QStringList { "NewItem a", "ItemChanged a" }));
    }

    void takenNameAnswers_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("naming");
        // Overwriting by a new workspace resets the one that has the name, so RestoreDefault is
        // sent and no NewItem. ItemChanged follows because A was not current.
        QTest::newRow("new, overwrite") << false << "A" << "PushButton1" << QStringList { "RestoreDefault A", "ItemChanged A" }
                                        << false;
        // B is already current, so there is no ItemChanged.
        QTest::newRow("new, overwrite the current") << false << "B" << "PushButton1" << QStringList { "RestoreDefault B" }
                                                    << false;
        QTest::newRow("save as, overwrite") << true << "C" << "PushButton1" << QStringList { "ItemSaveAs C", "ItemChanged C" }
                                            << false;
        QTest::newRow("continue typing") << false << "A" << "PushButton2" << QStringList() << true;
        // Closing the box gives up the naming and returns to B, whereas Escape in the next row
        // counts as continuing to type.
        QTest::newRow("closed") << false << "A" << "closeButton" << QStringList() << false;
        QTest::newRow("escape") << false << "A" << "Escape" << QStringList() << true;
    }
    void takenNameAnswers()
    {
        QFETCH(bool, saveAs);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QStringList, expected);
        QFETCH(bool, naming);
        if (saveAs)
            mSelector->saveWorkspaceAs();
        else
            choose("New Workspace      ");
        type(typed);
        QString question;
        ModalAnswers answers;
        answers.then([&](QWidget* box) {
            // Read while the box is open, as it no longer exists when pressReturn() is back.
            question = box->findChild<QLabel*>("Label2")->text();
            if (answer == "Escape")
                ModalAnswers::key(Qt::Key_Escape)(box);
            else
                ModalAnswers::click(answer)(box);
        });
        pressReturn();
        QVERIFY(answers.allGiven());
        QCOMPARE(question, "\" " + typed + " \"");
        QCOMPARE(verbs(), expected);
        QCOMPARE(mSelector->isNaming(), naming);
        if (!naming) {
            // No verbs means the naming was given up, and then B is current again; otherwise the
            // typed name is.
            QCOMPARE(mSelector->currentText(), expected.isEmpty() ? QString("B") : typed);
            // The name was in the list before, so no row may be added.
            QCOMPARE(rows().size(), 5);
        }
        // The released question box is gone.
        QVERIFY(mSelector->findChildren<QDialog*>().isEmpty());
    }

    void continueThenAFreeName()
    {
        choose("New Workspace      ");
        type("A");
        ModalAnswers answers;
        answers.then(ModalAnswers::click("PushButton2"));
        pressReturn();
        QVERIFY(mSelector->isNaming());
        // The taken name is still in the box, so one more character makes it "A2".
        type("2");
        pressReturn();
        QCOMPARE(verbs(), (QStringList { "NewItem A2", "ItemChanged A2" }));
    }

    // When the selected workspace is deleted, the next one is selected first, or the first one if
    // the last was deleted: A to B, B to C, C to A. ItemChanged comes before RemoveItem, so the
    // receiver never has to remove the workspace that is in use.
    void deletion_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("selected middle") << "B" << "B" << QStringList { "ItemChanged C", "RemoveItem B" }
                                         << QStringList { "A", "C" };
        QTest::newRow("selected first") << "A" << "A" << QStringList { "ItemChanged B", "RemoveItem A" }
                                        << QStringList { "B", "C" };
        QTest::newRow("selected last") << "C" << "C" << QStringList { "ItemChanged A", "RemoveItem C" }
                                       << QStringList { "A", "B" };
        // The selection does not move, so the removal is the one signal.
        QTest::newRow("not selected") << "B" << "A" << QStringList { "RemoveItem A" } << QStringList { "B", "C" };
    }
    void deletion()
    {
        QFETCH(QString, selected);
        QFETCH(QString, deleted);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, remaining);
        choose(selected);
        // Drops the signal that the selection may have sent.
        verbs();
        QString question;
        ModalAnswers answers;
        answers.then([&](QWidget* box) {
            question = box->findChild<QLabel*>("Label3")->text();
            // The second button confirms here, while in the question about a taken name the first
            // one overwrites.
            ModalAnswers::click("PushButton2")(box);
        });
        deleteRow(deleted);
        QVERIFY(answers.allGiven());
        QCOMPARE(question, "\" " + deleted + " \"");
        QCOMPARE(verbs(), expected);
        QCOMPARE(mSelector->workspaceNames(), remaining);
    }

    // The list may not become empty: a generated workspace is added and selected before the last
    // one is removed.
    void deletingTheOnlyWorkspaceMakesANewOne()
    {
        mSelector->setItems({ "Only" }, "Only");
        verbs();
        ModalAnswers answers;
        answers.then(ModalAnswers::click("PushButton2"));
        deleteRow("Only");
        const QStringList seen = verbs();
        QCOMPARE(seen.size(), 3);
        const QString name = seen.at(0).section(' ', 1);
        QVERIFY(kDateTimeName.match(name).hasMatch());
        QCOMPARE(seen, (QStringList { "NewItem " + name, "ItemChanged " + name, "RemoveItem Only" }));
        QCOMPARE(mSelector->workspaceNames(), QStringList { name });
        QCOMPARE(mSelector->currentText(), name);
    }

    void unconfirmedDeletionChangesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancel") << "PushButton1";
        QTest::newRow("closed") << "closeButton";
    }
    void unconfirmedDeletionChangesNothing()
    {
        QFETCH(QString, answer);
        ModalAnswers answers;
        answers.then(ModalAnswers::click(answer));
        deleteRow("B");
        QCOMPARE(verbs(), QStringList());
        QCOMPARE(mSelector->workspaceNames(), (QStringList { "A", "B", "C" }));
    }

    // A plain QComboBox would change its selection on the wheel. This one lets the event pass, so
    // the page behind it can scroll.
    void wheelGoesToThePage()
    {
        sendWheel(mSelector, { 10, 10 }, -120);
        QCOMPARE(mSelector->currentText(), QString("B"));
        QCOMPARE(mPage->wheels, 1);
        QCOMPARE(verbs(), QStringList());
    }

    // The spy outlives the page here, so signals sent while the selector is being destroyed would
    // be counted. The second reset in cleanup() finds nothing left to delete.
    void destructionEmitsNothing()
    {
        mPage.reset();
        QCOMPARE(mSpy->count(), 0);
    }

    void screenshot()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        mPage->setStyleSheet("background: #161616;");
        mPage->resize(220, 90);
        saveScreenshot(mPage.get(), "ComboBoxS1M1");
        mSelector->showPopup();
        // The open list is a window of its own, so it is saved separately from the page.
        saveScreenshot(mSelector->view()->window(), "ComboBoxS1M1-list");
        mSelector->hidePopup();
        choose("New Workspace      ");
        type("Studio");
        saveScreenshot(mPage.get(), "ComboBoxS1M1-naming");
    }
};

QTEST_MAIN(TestWorkspaceSelector)
#include "tst_workspaceselector.moc"
