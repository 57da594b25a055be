/*
 * Tests the workspace import form through its child widgets, found by object name, reading back
 * the notice, the proposed name and the attributeChanged signal. One test object keeps a form that
 * init builds and cleanup deletes around every test function and data row, so no state passes
 * between them except the files in the shared temporary directory. Tests that open a modal box or
 * dialog queue their answers first, because they get control back only after it closes. A second
 * test object checks the path-and-name value and the name validator without any window.
 */
#include "app/AppSettingsSubject.h"
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "widgets/display/MessageBoxS3M1.h"
#include "widgets/display/MessageBoxWidget7.h"
#include "widgets/display/WorkspaceImportValue.h"
#include "widgets/display/WorkspaceNameValidator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Given without the leading dot. A match is case-sensitive, and both dot and suffix are cut for
// the proposed name: "Studio A.R74_Live" proposes "Studio A".
const QString kSuffix = "R74_Live";

// Returns the path of the written file, or a null string if it cannot be opened. An existing file
// is truncated, so data rows can reuse a name in the same folder.
QString makeFile(const QString& dir, const QString& name)
{
    // QFile does not create folders, and a row such as "user@host/sets" needs two levels of them.
    // An existing folder is no error here.
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("[ConfigFileHeader]\n");
    return path;
}

// The form and the QFontMetrics in the width tests must both use this font, or the same name would
// measure differently on each side of the 127 limit.
QFont nameFont()
{
    QFont font = GlobalFont::instance().getFont();
    font.setPointSize(9);
    return font;
}

} // namespace

class TestImportForm : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    // Has no parent, so the test object owns it. The three pointers below belong to the form and
    // dangle once it is deleted, until init looks them up again.
    MessageBoxWidget7* mForm = nullptr;
    QLineEdit* mFile = nullptr;
    QLineEdit* mName = nullptr;
    QLabel* mNotice = nullptr;

    // Setting the text alone does not finish an edit in a QLineEdit; the Return key does, as it
    // would for a user.
    void typePath(const QString& path)
    {
        mFile->setFocus();
        mFile->setText(path);
        QTest::keyClick(mFile, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        // Must come before the first init, which takes its fonts from GlobalFont.
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
        AppSettingsSubject::instance();
        QVERIFY(mDir.isValid());
    }

    void init()
    {
        mForm = new MessageBoxWidget7;
        mForm->setFileSuffix(kSuffix);
        // The limit is a width in pixels as measured with this font, not a number of characters.
        mForm->setNameFont(nameFont(), 127);
        mForm->setFont(GlobalFont::instance().getFont());
        mForm->resize(530, 400);
        mForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(mForm));
        mFile = mForm->findChild<QLineEdit*>("LineEditFile");
        mName = mForm->findChild<QLineEdit*>("LineEditName");
        mNotice = mForm->findChild<QLabel*>("LabelNotice");
        QVERIFY(mFile && mName && mNotice);
    }

    void cleanup()
    {
        // Also runs after the test that deletes the form itself; that test leaves a null pointer,
        // which delete accepts.
        delete mForm;
        mForm = nullptr;
    }

    void startsEmptyWithTheNameDisabled()
    {
        QCOMPARE(mName->isEnabled(), false);
        QCOMPARE(mName->text(), QString());
        QCOMPARE(mNotice->text(), QString());
        QCOMPARE(mForm->language(), QString("English"));
    }

    void textsInBothLanguages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("file") << "LabelFile" << "Template file path:" << "模板文件路径:";
        QTest::newRow("name") << "LabelName" << "Workspace name:" << "新工作区名称:";
        QTest::newRow("cancel") << "PushButtonCancel" << "Cancel" << "取消";
        QTest::newRow("import") << "PushButtonImport" << "Import" << "导入";
    }
    void textsInBothLanguages()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        // The rows name both labels and buttons. findChild gives null when the type does not
        // match, so "PushButtonCancel" falls through to the button lookup.
        auto text = [&] {
            if (auto* label = mForm->findChild<QLabel*>(name))
                return label->text();
            return mForm->findChild<QPushButton*>(name)->text();
        };
        QCOMPARE(text(), english);
        mForm->setLanguage("Chinese");
        QCOMPARE(text(), chinese);
        // An unknown language leaves the current texts alone: they stay Chinese and do not fall
        // back to English.
        mForm->setLanguage("Klingon");
        QCOMPARE(text(), chinese);
    }

    // The create column decides whether the file exists before its path is typed. An empty name
    // column means that the path is refused.
    void pathChecks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "English" << "gone.R74_Live" << false << "File not found" << "";
        QTest::newRow("missing, Chinese") << "Chinese" << "gone.R74_Live" << false << "文件不存在" << "";
        QTest::newRow("wrong suffix") << "English" << "set.R74_Mble" << true << "Incompatible file" << "";
        QTest::newRow("wrong suffix, Chinese") << "Chinese" << "set.R74_Mble" << true << "文件不适配" << "";
        QTest::newRow("suffix in another case") << "English" << "set.r74_live" << true << "Incompatible file" << "";
        // The form is new for this row, so no known language has been chosen since the unknown
        // one. The path is still refused, only without a text.
        QTest::newRow("no language, no notice") << "Klingon" << "gone.R74_Live" << false << "" << "";
        QTest::newRow("accepted") << "English" << "Studio A.R74_Live" << true << "" << "Studio A";
        // Only the last part is cut. Cutting at the first dot would propose "v1" instead of
        // "v1.2".
        QTest::newRow("accepted, two dots") << "English" << "v1.2.R74_Live" << true << "" << "v1.2";
    }
    void pathChecks()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(bool, create);
        QFETCH(QString, notice);
        QFETCH(QString, name);
        mForm->setLanguage(language);
        const QString path = create ? makeFile(mDir.filePath("checks"), file) : mDir.filePath(file);
        typePath(path);
        QCOMPARE(mNotice->text(), notice);
        QCOMPARE(mName->text(), name);
        // The name field is enabled exactly when a name is proposed, so one column gives both
        // expectations.
        QCOMPARE(mName->isEnabled(), !name.isEmpty());
        // A refused path stays in the field, where the user can correct it.
        QCOMPARE(mFile->text(), path);
    }

    void aFolderIsNoWorkspaceFile()
    {
        // The folder exists and has the right suffix, so only a check for a regular file can
        // refuse it. The notice is the one for a wrong file, not for a missing one.
        QVERIFY(QDir().mkpath(mDir.filePath("folder.R74_Live")));
        typePath(mDir.filePath("folder.R74_Live"));
        QCOMPARE(mNotice->text(), QString("Incompatible file"));
        QVERIFY(!mName->isEnabled());
    }

    void invalidPathAfterAValidOneClearsTheName()
    {
        // Listening from before the first path also shows that entering paths reports nothing by
        // itself.
        QSignalSpy reports(mForm, &MessageBoxContent::attributeChanged);
        typePath(makeFile(mDir.filePath("again"), "Good.R74_Live"));
        QCOMPARE(mName->text(), QString("Good"));
        typePath(mDir.filePath("again/Bad.R74_Live"));
        QCOMPARE(mName->text(), QString());
        QVERIFY(!mName->isEnabled());
        QTest::mouseClick(mForm->findChild<QPushButton*>("PushButtonImport"), Qt::LeftButton);
        QCOMPARE(reports.count(), 0);
    }

    void longNamesAreCutToTheWidthLimit()
    {
        const QString base = "An extremely long workspace name that no header could ever show";
        typePath(makeFile(mDir.filePath("long"), base + ".R74_Live"));
        const QString proposed = mName->text();
        QVERIFY(base.startsWith(proposed));
        // Guards the last width check below: if the whole name fitted, there would be no longer
        // prefix to measure.
        QVERIFY(proposed.size() < base.size());
        const QFontMetrics metrics(nameFont());
        QVERIFY(metrics.horizontalAdvance(proposed) <= 127);
        // Together with the check above, this shows that the proposed name is the longest prefix
        // that fits: one more character would pass 127.
        QVERIFY(metrics.horizontalAdvance(base.left(proposed.size() + 1)) > 127);

        // An edit that makes the name too wide loses the last character,
        // wherever the edit was made.
        mName->setFocus();
        // The start is farthest from the end that gets cut, so the typed letters must survive
        // while the old tail gives way.
        mName->setCursorPosition(0);
        QTest::keyClicks(mName, "WW");
        QVERIFY(metrics.horizontalAdvance(mName->text()) <= 127);
        QVERIFY(mName->text().startsWith("WW"));
    }

    void pastedHugeNameIsCutInOneStep()
    {
        QSignalSpy changes(mName, &QLineEdit::textChanged);
        const QString huge(30000, QChar('W'));
        // setText also works on a disabled field, so no file has to be chosen first. Cutting one
        // character at a time would emit textChanged thousands of times.
        mName->setText(huge);
        // The paste and the one cut to the longest name that fits.
        QCOMPARE(changes.count(), 2);
        const QFontMetrics metrics(nameFont());
        QVERIFY(huge.startsWith(mName->text()));
        QVERIFY(metrics.horizontalAdvance(mName->text()) <= 127);
        // All characters are the same, so adding one W gives the next longer prefix of the pasted
        // text.
        QVERIFY(metrics.horizontalAdvance(mName->text() + "W") > 127);
    }

    void forbiddenCharactersCannotBeTyped()
    {
        // A valid path enables the name field, which could not take typed keys otherwise. The
        // proposed "x" is then cleared.
        typePath(makeFile(mDir.filePath("typing"), "x.R74_Live"));
        mName->clear();
        mName->setFocus();
        // Ten forbidden characters stand between eleven letters. Each refused key must leave the
        // text as it was, so that just the letters remain.
        QTest::keyClicks(mName, "a/b\\c:d*e?f\"g<h>i|j@k");
        QCOMPARE(mName->text(), QString("abcdefghijk"));
    }

    void importReportsPathAndName_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "plain" << "Live.R74_Live" << "Live";
        QTest::newRow("@ in the folder") << "user@host/sets" << "Live.R74_Live" << "Live";
        // The path keeps its @ while the proposed name loses it, so the last @ in the reported
        // value is still the one between path and name.
        QTest::newRow("@ in the file name") << "at" << "Live@2.R74_Live" << "Live2";
    }
    void importReportsPathAndName()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, name);
        QSignalSpy reports(mForm, &MessageBoxContent::attributeChanged);
        const QString path = makeFile(mDir.filePath(folder), file);
        typePath(path);
        QCOMPARE(mName->text(), name);
        QTest::mouseClick(mForm->findChild<QPushButton*>("PushButtonImport"), Qt::LeftButton);
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.first().at(0).toString(), QString());
        QCOMPARE(reports.first().at(1).toString(), QString("Import"));
        const WorkspaceImportValue value = WorkspaceImportValue::fromValue(reports.first().at(2).toString());
        QCOMPARE(value.path, path);
        QCOMPARE(value.name, name);
    }

    void importWithAnEmptyOrDotNameEmitsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
    }
    void importWithAnEmptyOrDotNameEmitsNothing()
    {
        QFETCH(QString, name);
        QSignalSpy reports(mForm, &MessageBoxContent::attributeChanged);
        // With a valid file in place, only the name can be the reason that nothing is reported.
        typePath(makeFile(mDir.filePath("empty"), "x.R74_Live"));
        mName->setText(name);
        QTest::mouseClick(mForm->findChild<QPushButton*>("PushButtonImport"), Qt::LeftButton);
        QCOMPARE(reports.count(), 0);
    }

    void cancelReports()
    {
        QSignalSpy reports(mForm, &MessageBoxContent::attributeChanged);
        // No path or name has been entered: Cancel reports without either.
        QTest::mouseClick(mForm->findChild<QPushButton*>("PushButtonCancel"), Qt::LeftButton);
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.first().at(1).toString(), QString("Cancel"));
        QCOMPARE(reports.first().at(2).toString(), QString("1"));
    }

    // The notice column holds what is left of "kept": a good file clears it, a wrong one replaces
    // it and cancelling leaves it.
    void fileDialogChoices_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("notice");
        QTest::newRow("accepted") << "picked/Picked.R74_Live" << true << "";
        QTest::newRow("wrong suffix") << "picked/Other.R74_Pro" << false << "Incompatible file";
        QTest::newRow("cancelled") << "" << false << "kept";
    }
    void fileDialogChoices()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, taken);
        QFETCH(QString, notice);
        QString path;
        // For "picked/Picked.R74_Live", section drops the folder and leaves "Picked.R74_Live". In
        // the cancelled row the path stays null.
        if (!chosen.isEmpty())
            path = makeFile(mDir.filePath("picked"), chosen.section('/', 1));
        mFile->setText("typed before");
        // Done before the notice is set, so that nothing triggered by leaving the field can
        // overwrite "kept".
        mFile->clearFocus();
        mForm->setNotice("kept");
        ModalAnswers answers;
        QString title;
        answers.then([&](QWidget* dialog) {
            title = dialog->windowTitle();
            ModalAnswers::chooseFile(path)(dialog);
        });
        QTest::mouseClick(mForm->findChild<QPushButton*>("PushButtonFile"), Qt::LeftButton);
        // Without a dialog, the field and notice checks of the cancelled row would pass just the
        // same.
        QVERIFY(answers.allGiven());
        QCOMPARE(title, QString("Select Workspace File"));
        QCOMPARE(mFile->text(), taken ? path : QString("typed before"));
        QCOMPARE(mNotice->text(), notice);
    }

    void openerRefusalStaysInTheBox()
    {
        auto* form = new MessageBoxWidget7;
        form->setFileSuffix(kSuffix);
        form->setNameFont(nameFont(), 127);
        const QString path = makeFile(mDir.filePath("host"), "Taken.R74_Live");
        QStringList imported;
        // A number closes the box and becomes the result of ask; nullopt keeps it open. Here
        // "Taken" sets a notice and returns nullopt, then "Fresh" is recorded and returns 1.
        const MessageBoxS3M1::Answer answer = [&](const QString& attribute, const QString& value) -> std::optional<int> {
            if (attribute == "Cancel")
                return 1;
            const WorkspaceImportValue import = WorkspaceImportValue::fromValue(value);
            if (import.name == "Taken") {
                form->setNotice("Name already exists");
                return std::nullopt;
            }
            imported << import.name;
            return 1;
        };
        QWidget opener;
        QString noticeAfterRefusal;
        ModalAnswers answers;
        answers.then([&](QWidget* box) {
            auto* file = box->findChild<QLineEdit*>("LineEditFile");
            file->setText(path);
            QTest::keyClick(file, Qt::Key_Return);
            ModalAnswers::click("PushButtonImport")(box);
            // Read while the box is open and before the name is edited, so it is the text the
            // refusal left.
            noticeAfterRefusal = box->findChild<QLabel*>("LabelNotice")->text();
            auto* name = box->findChild<QLineEdit*>("LineEditName");
            name->setText("Fresh");
            ModalAnswers::click("PushButtonImport")(box);
        });
        QCOMPARE(MessageBoxS3M1::ask(form, &opener, GlobalFont::instance().getFont(), MessageBoxWidget7::shares(), answer), 1);
        QCOMPARE(noticeAfterRefusal, QString("Name already exists"));
        // Cancel would also make ask return 1, so this list is what proves that the second import
        // went through.
        QCOMPARE(imported, QStringList { "Fresh" });
    }

    void destroyedWhileThePathFieldHasTheFocus()
    {
        mForm->activateWindow();
        // A widget has the focus only in an active window, so the hasFocus check below depends on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(mForm));
        mFile->setFocus();
        // No such file exists, so handling this edit during destruction would mean setting a
        // notice on a form being torn down. The test passes if the delete gets through.
        mFile->setText(mDir.filePath("typed.R74_Live"));
        QVERIFY(mFile->hasFocus());
        // Closing the window ends the field's edit; the form must not take it.
        delete mForm;
        mForm = nullptr;
    }

    void screenshot()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        QWidget mainWindow;
        mainWindow.setGeometry(0, 0, 1000, 700);
        // Points at a local window, so it is reset to null below before that window goes out of
        // scope.
        AppSettingsSubject::instance().mMainWindow = &mainWindow;
        for (const QString language : { "English", "Chinese" }) {
            auto* form = new MessageBoxWidget7;
            form->setFileSuffix(kSuffix);
            form->setLanguage(language);
            form->setFont(GlobalFont::instance().getFont());
            form->setNameFont(nameFont(), 127);
            ModalAnswers answers;
            answers.then([&](QWidget* box) {
                auto* file = box->findChild<QLineEdit*>("LineEditFile");
                // The folder is never created, so the picture shows the form with its notice for a
                // missing file in the language of this round.
                file->setText(mDir.filePath("nowhere/Live.R74_Live"));
                QTest::keyClick(file, Qt::Key_Return);
                saveScreenshot(box, "MessageBoxWidget7-" + language);
                // Ends the modal call; without it ask would not return and the second language
                // would never be drawn.
                box->close();
            });
            MessageBoxS3M1::ask(form, nullptr, GlobalFont::instance().getFont(), MessageBoxWidget7::shares(),
                [](const QString&, const QString&) { return std::optional<int>(1); });
        }
        AppSettingsSubject::instance().mMainWindow = nullptr;
    }
};

class TestWorkspaceNames : public QObject
{
    Q_OBJECT

private slots:
    void splitAtTheLastAt_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "/sets/a.R74_Live@Live" << "/sets/a.R74_Live" << "Live";
        QTest::newRow("@ in the path") << "/home/me@work/a@b.R74_Live@Live" << "/home/me@work/a@b.R74_Live" << "Live";
        QTest::newRow("empty name") << "/a@" << "/a" << "";
        QTest::newRow("no @") << "/a" << "/a" << "";
    }
    void splitAtTheLastAt()
    {
        QFETCH(QString, value);
        QFETCH(QString, path);
        QFETCH(QString, name);
        const WorkspaceImportValue split = WorkspaceImportValue::fromValue(value);
        QCOMPARE(split.path, path);
        QCOMPARE(split.name, name);
        // "/a" and "/a@" split into the same path and name, so toValue cannot give back both. The
        // round trip is checked only for values with an @.
        if (value.contains('@'))
            QCOMPARE(split.toValue(), value);
    }

    // Intermediate text may stand in the field while typing but is no name yet; Invalid text is
    // refused as it is typed.
    void validator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("name") << "Studio A" << int(QValidator::Acceptable);
        QTest::newRow("chinese") << "现场" << int(QValidator::Acceptable);
        QTest::newRow("dotted") << ".hidden" << int(QValidator::Acceptable);
        QTest::newRow("empty") << "" << int(QValidator::Intermediate);
        QTest::newRow("dot") << "." << int(QValidator::Intermediate);
        QTest::newRow("dot dot") << ".." << int(QValidator::Intermediate);
        QTest::newRow("reserved, trimmed") << "New Workspace" << int(QValidator::Intermediate);
        // A reserved name matches with or without its trailing blanks, although it is registered
        // with them.
        QTest::newRow("reserved, with blanks") << "New Workspace      " << int(QValidator::Intermediate);
        QTest::newRow("reserved, Chinese") << "恢复默认" << int(QValidator::Intermediate);
        // Makes one row per forbidden character, placed between two good ones, such as "a/b".
        for (const QChar c : QString("/\\:*?\"<>|@"))
            QTest::addRow("with %c", c.toLatin1()) << QString("a%1b").arg(c) << int(QValidator::Invalid);
        QTest::newRow("control character") << QString("a\tb") << int(QValidator::Invalid);
    }
    void validator()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        WorkspaceNameValidator validator;
        validator.setReservedNames({ "New Workspace      ", "恢复默认      " });
        int pos = 0;
        QCOMPARE(int(validator.validate(text, pos)), state);
        // isName is the yes-or-no form of the same rule: Intermediate and Invalid both count as
        // no.
        QCOMPARE(validator.isName(text), state == QValidator::Acceptable);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestImportForm form;
    TestWorkspaceNames names;
    // The single | runs both test objects even when one fails, where || would stop after the first
    // failure. The exit code is zero only if both pass. C++ does not fix which operand runs first,
    // and neither object relies on the other.
    return QTest::qExec(&form, argc, argv) | QTest::qExec(&names, argc, argv);
}

#include "tst_importform.moc"
