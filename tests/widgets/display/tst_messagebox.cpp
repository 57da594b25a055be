/*
 * Runs the message boxes as a user would and checks the number each one ends with, along with
 * their texts, placement and settings. Most tests build a content with makeQuestion, queue
 * scripted answers in ModalAnswers and then call the blocking MessageBoxS3M1::ask, so the answers
 * have to be in place before the call. The contents are also tested on their own, without a box
 * around them. Shared state is the application font, loaded once before the first test, and the
 * main window in AppSettingsSubject, which is made anew around each test because the boxes take
 * their size and position from it.
 */
#include "app/AppSettingsSubject.h"
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "widgets/display/MessageBoxS1M1.h"
#include "widgets/display/MessageBoxS1M1_WidgetS1M1.h"
#include "widgets/display/MessageBoxS2M1.h"
#include "widgets/display/MessageBoxS2M1_WidgetS2M1.h"
#include "widgets/display/MessageBoxS3M1.h"
#include "widgets/display/MessageBoxWidget1.h"
#include "widgets/display/MessageBoxWidget2.h"
#include "widgets/display/MessageBoxWidget3.h"
#include "widgets/display/MessageBoxWidget4.h"
#include "widgets/display/MessageBoxWidget5.h"
#include "widgets/display/MessageBoxWidget6.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A content of the given number with its language set, and the answer and
// shares its openers use.
struct Question {
    // Released together with its box once it has been passed to ask; a test that never calls ask
    // has to delete it itself.
    MessageBoxContent* content = nullptr;
    // Takes two strings and gives an optional number; the number is what ask returns.
    MessageBoxS3M1::Answer answer;
    // Width and height of the box, both as fractions of the height of the window it is placed on:
    // 0.53 by 0.4 on a window 500 high gives 265 by 200, whatever that window's width.
    QSizeF shares;
};

// Each call allocates a new content, so a question can be asked only once; a second round needs a
// second call.
Question makeQuestion(int number, const QString& language = "English")
{
    switch (number) {
    case 1: {
        auto* content = new MessageBoxWidget1;
        content->setLanguage(language);
        content->setItemName("\" Live set \"");
        return { content, &MessageBoxWidget1::answer, MessageBoxWidget1::shares() };
    }
    case 2: {
        auto* content = new MessageBoxWidget2;
        content->setLanguage(language);
        content->setItemName("\" Live set \"");
        return { content, &MessageBoxWidget2::answer, MessageBoxWidget2::shares() };
    }
    case 3: {
        auto* content = new MessageBoxWidget3;
        content->setLanguage(language);
        return { content, &MessageBoxWidget3::answer, MessageBoxWidget3::shares() };
    }
    case 4: {
        auto* content = new MessageBoxWidget4;
        content->setLanguage(language);
        return { content, &MessageBoxWidget4::answer, MessageBoxWidget4::shares() };
    }
    case 5: {
        auto* content = new MessageBoxWidget5;
        content->setLanguage(language);
        return { content, &MessageBoxWidget5::answer, MessageBoxWidget5::shares() };
    }
    default:
        return { new MessageBoxWidget6, [](const QString&, const QString&) { return std::optional<int>(); },
            QSizeF(0.53, 0.4) };
    }
}

// The contents are held here by their base class, so the concrete type is found by trying the
// casts in turn. A content of a type not listed is left as it is, so a new content with texts
// needs a branch here.
void setLanguage(MessageBoxContent* content, const QString& language)
{
    if (auto* c1 = qobject_cast<MessageBoxWidget1*>(content))
        c1->setLanguage(language);
    else if (auto* c2 = qobject_cast<MessageBoxWidget2*>(content))
        c2->setLanguage(language);
    else if (auto* c3 = qobject_cast<MessageBoxWidget3*>(content))
        c3->setLanguage(language);
    else if (auto* c4 = qobject_cast<MessageBoxWidget4*>(content))
        c4->setLanguage(language);
    else if (auto* c5 = qobject_cast<MessageBoxWidget5*>(content))
        c5->setLanguage(language);
}

// Looks for a label of that object name first and then for a button. A missing child gives a
// marker text with its name, so the comparison fails with a readable message instead of following
// a null pointer.
QString textOf(const QWidget* content, const QString& name)
{
    if (const auto* label = content->findChild<QLabel*>(name))
        return label->text();
    if (const auto* button = content->findChild<QAbstractButton*>(name))
        return button->text();
    return "<missing " + name + ">";
}

// Collects CheckBox1, CheckBox2 and so on in the order of their numbers and stops at the first
// number not found, so a gap in the numbering would hide the boxes after it. A box named just
// "CheckBox", as in content 5, is not collected.
QList<QCheckBox*> checkBoxes(const QWidget* content)
{
    QList<QCheckBox*> boxes;
    for (int i = 1; auto* box = content->findChild<QCheckBox*>(QString("CheckBox%1").arg(i)); ++i)
        boxes.append(box);
    return boxes;
}

// Shows a content on its own at a size where every child has room.
void showContent(QWidget* content)
{
    content->resize(600, 400);
    content->show();
    QVERIFY(QTest::qWaitForWindowExposed(content));
}

// The font is fetched at the first call and kept for the whole run, so that call must come after
// initTestCase has loaded the font files. Tests that want another size change a copy.
const QFont& appFont()
{
    static const QFont font = GlobalFont::instance().getFont();
    return font;
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> mMainWindow;

private slots:
    // When the fonts fail to load, Qt Test runs none of the test functions, so no later check is
    // made against a substitute font.
    void initTestCase()
    {
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
        AppSettingsSubject::instance().init();
    }

    // Runs before every data row too. The position and size are part of the expected values: the
    // centre of this window is (399, 299), which boxIsCentredOnTheMainWindow counts on.
    void init()
    {
        mMainWindow = std::make_unique<QWidget>();
        mMainWindow->setGeometry(100, 50, 600, 500);
        AppSettingsSubject::instance().mMainWindow = mMainWindow.get();
    }

    // Clears the shared pointer before the window is deleted. Some tests call this themselves to
    // work without a main window; the second run after the test then finds nothing left to do.
    void cleanup()
    {
        AppSettingsSubject::instance().mMainWindow = nullptr;
        mMainWindow.reset();
    }

    void picturesArePresent_data()
    {
        QTest::addColumn<QString>("path");
        // Those of the message boxes, and those of the selectors and small displays.
        for (const char* name : { "min.svg", "close.svg", "CheckBox_Uncheck.png", "CheckBox_Checked.png", "Trash.png",
                 "importFile.png", "openFile.png", "Dustbin.png", "ArrowDown.png", "down.svg", "Loading.png", "tick.png" })
            QTest::newRow(name) << QString(":/Icon/") + name;
    }
    // An image is null when the resource is missing from the program and also when no image plugin
    // can read its format, so the svg rows check that SVG support is there as well.
    void picturesArePresent()
    {
        QFETCH(QString, path);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QVERIFY(image.width() >= 24 && image.height() >= 24);
    }

    // The name column holds the object name of the child whose text is compared, so renaming a
    // child in a content breaks its rows. The rows of content 5 expect the version numbers it
    // shows before setVersion is called.
    void textsInBothLanguages_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("1 title") << 1 << "Label2" << "Delete workspace" << "删除工作区";
        QTest::newRow("1 warning") << 1 << "Label4" << "Once deleted, it cannot be recovered." << "删除后将无法恢复";
        QTest::newRow("1 cancel") << 1 << "PushButton1" << "Cancel" << "取消";
        QTest::newRow("1 ok") << 1 << "PushButton2" << "Ok" << "确定";
        QTest::newRow("2 title") << 2 << "Label1" << "A workspace with this name already exists" << "该工作区文件名已经存在";
        QTest::newRow("2 overwrite") << 2 << "PushButton1" << "Overwrite" << "覆盖";
        QTest::newRow("2 cancel") << 2 << "PushButton2" << "Cancel" << "取消";
        QTest::newRow("3 first") << 3 << "CheckBox1" << "Save current workspace and download to device"
                                 << "保存当前工作区并下载到设备";
        QTest::newRow("3 second") << 3 << "CheckBox2" << "Save as new workspace and download to device"
                                  << "另存为新工作区并下载到设备";
        QTest::newRow("3 third") << 3 << "CheckBox3" << "Download to device only" << "仅下载到设备";
        QTest::newRow("3 cancel") << 3 << "PushButton1" << "Cancel" << "取消";
        QTest::newRow("3 ok") << 3 << "PushButton2" << "Ok" << "确定";
        QTest::newRow("4 first") << 4 << "CheckBox1" << "Reset device, keep configs 1/2" << "恢复出厂设置，但保留用户配置 1/2";
        QTest::newRow("4 second") << 4 << "CheckBox2" << "Reset device, clear configs 1/2" << "恢复出厂设置，且清除用户配置 1/2";
        QTest::newRow("4 cancel") << 4 << "PushButton1" << "Cancel" << "取消";
        QTest::newRow("4 ok") << 4 << "PushButton2" << "Ok" << "确定";
        QTest::newRow("5 available") << 5 << "Label1" << "Available version : V0.1.0" << "最新版本 : V0.1.0";
        QTest::newRow("5 current") << 5 << "Label2" << "Current version : V0.0.0" << "当前版本 : V0.0.0";
        QTest::newRow("5 cancel") << 5 << "PushButton1" << "Cancel" << "取消";
        QTest::newRow("5 update") << 5 << "PushButton2" << "Update" << "更新";
        QTest::newRow("5 check") << 5 << "CheckBox" << "Don't check for updates" << "不再检查更新";
    }
    // Goes from English to Chinese, then to an unknown language, then back. The unknown one must
    // leave the Chinese texts standing rather than fall back to English, which is why it is tried
    // while Chinese is shown.
    void textsInBothLanguages()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        // No box takes this content over, so the test owns it.
        std::unique_ptr<MessageBoxContent> content(makeQuestion(number).content);
        QCOMPARE(content->objectName(), QString("MessageBoxWidget%1").arg(number));
        QCOMPARE(textOf(content.get(), name), english);
        setLanguage(content.get(), "Chinese");
        QCOMPARE(textOf(content.get(), name), chinese);
        setLanguage(content.get(), "Klingon");
        QCOMPARE(textOf(content.get(), name), chinese);
        setLanguage(content.get(), "English");
        QCOMPARE(textOf(content.get(), name), english);
    }

    // A question put while an answer is being given (a menu entry that asks
    // before it acts) is answered by the next answer.
    void aQuestionFromAMenuEntryIsAnswered()
    {
        QWidget opener;
        QMenu menu(&opener);
        // Starts at a value no button gives, so a box that was never opened fails the comparison
        // with 3.
        int result = -1;
        connect(menu.addAction("Delete"), &QAction::triggered, &opener, [&] {
            const Question question = makeQuestion(1);
            result = MessageBoxS3M1::ask(question.content, &opener, appFont(), question.shares, question.answer);
        });
        // Only for a failure: a box nobody answers would otherwise never end.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        connect(&giveUp, &QTimer::timeout, &opener, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->done(-1);
        });
        giveUp.start(10000);
        ModalAnswers answers;
        // The first answer picks the entry, and its handler opens the box before that answer has
        // returned. The second answer has to be given inside this nested call, where PushButton2
        // of content 1 ends the box with 3.
        answers.thenMenuEntry("Delete").then(ModalAnswers::click("PushButton2"));
        menu.exec(QPoint(0, 0));
        QCOMPARE(result, 3);
        QVERIFY(answers.allGiven());
        QCOMPARE(answers.unexpected(), 0);
    }

    // Compares the style sheet character for character, spaces included, so any edit to it in the
    // content needs the same edit here.
    void choiceBoxesOpenWithTheirFirstLook()
    {
        MessageBoxWidget3 content;
        for (const QCheckBox* box : checkBoxes(&content))
            QCOMPARE(box->styleSheet(),
                QString("QCheckBox {    color: rgb(255, 255, 255);    spacing: 15px;}QCheckBox::indicator {    width: "
                        "20px;    height: 20px;}QCheckBox::indicator:unchecked {    image: "
                        "url(:/Icon/CheckBox_Uncheck.png);}QCheckBox::indicator:checked {    image: "
                        "url(:/Icon/CheckBox_Checked.png);}"));
    }

    // Escape gives 0, the close button 1 and PushButton1 2. PushButton2 gives 3, or for contents 3
    // and 4 the number of the chosen item plus 2: the third item gives 5. The first item is chosen
    // from the start, hence 3 for "ok at once", and a choice made before cancelling does not
    // change the 2.
    void answersEndTheBox_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("result");
        QTest::newRow("1 cancel") << 1 << QStringList { "PushButton1" } << 2;
        QTest::newRow("1 ok") << 1 << QStringList { "PushButton2" } << 3;
        QTest::newRow("2 overwrite") << 2 << QStringList { "PushButton1" } << 2;
        QTest::newRow("2 cancel continues") << 2 << QStringList { "PushButton2" } << 3;
        QTest::newRow("3 cancel") << 3 << QStringList { "PushButton1" } << 2;
        QTest::newRow("3 ok at once") << 3 << QStringList { "PushButton2" } << 3;
        QTest::newRow("3 second") << 3 << QStringList { "CheckBox2", "PushButton2" } << 4;
        QTest::newRow("3 third") << 3 << QStringList { "CheckBox3", "PushButton2" } << 5;
        QTest::newRow("3 third then first") << 3 << QStringList { "CheckBox3", "CheckBox1", "PushButton2" } << 3;
        QTest::newRow("4 ok at once") << 4 << QStringList { "PushButton2" } << 3;
        QTest::newRow("4 second") << 4 << QStringList { "CheckBox2", "PushButton2" } << 4;
        QTest::newRow("4 cancel") << 4 << QStringList { "CheckBox2", "PushButton1" } << 2;
        QTest::newRow("5 cancel") << 5 << QStringList { "PushButton1" } << 2;
        QTest::newRow("5 update") << 5 << QStringList { "PushButton2" } << 3;
        for (int number = 1; number <= 5; ++number) {
            QTest::addRow("%d close button", number) << number << QStringList { "closeButton" } << 1;
            QTest::addRow("%d escape", number) << number << QStringList { "Escape" } << 0;
        }
    }
    void answersEndTheBox()
    {
        QFETCH(int, number);
        QFETCH(QStringList, clicks);
        QFETCH(int, result);
        QWidget opener;
        const Question question = makeQuestion(number);
        // Has to be connected before the box is opened, as the content is gone when ask returns.
        // The spy keeps its recorded signals after that.
        QSignalSpy reports(question.content, &MessageBoxContent::attributeChanged);
        QList<ModalAnswers::Answer> steps;
        // "Escape" stands for the key; any other entry is the object name of a button to click.
        for (const QString& click : clicks)
            steps.append(click == "Escape" ? ModalAnswers::key(Qt::Key_Escape) : ModalAnswers::click(click));
        ModalAnswers answers;
        // The clicks are joined into one answer because they all go to the same box, whereas each
        // further then() waits for another one.
        answers.then(ModalAnswers::all(steps));
        QCOMPARE(MessageBoxS3M1::ask(question.content, &opener, appFont(), question.shares, question.answer), result);
        QVERIFY(answers.allGiven());
        QCOMPARE(answers.unexpected(), 0);
        for (const QList<QVariant>& report : reports)
            QCOMPARE(report.first().toString(), QString());
        // The box is released when it ends, with its content.
        QVERIFY(opener.findChildren<MessageBoxS3M1*>().isEmpty());
    }

    void exclusiveCheckBoxes_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("download") << 3;
        QTest::newRow("reset") << 4;
    }
    void exclusiveCheckBoxes()
    {
        QFETCH(int, number);
        std::unique_ptr<MessageBoxContent> content(makeQuestion(number).content);
        showContent(content.get());
        const QList<QCheckBox*> boxes = checkBoxes(content.get());
        QCOMPARE(boxes.size(), number == 3 ? 3 : 2);
        // This cast is not checked at run time, so a row may be added only for a content derived
        // from MessageBoxChoiceContent.
        auto* choices = static_cast<MessageBoxChoiceContent*>(content.get());
        // The chosen box is checked and disabled while the others are unchecked and enabled.
        // Indexes start at 0 and item names at 1, so index 0 goes with "Item1".
        auto verifyOnly = [&](int checked) {
            for (int i = 0; i < boxes.size(); ++i) {
                QCOMPARE(boxes.at(i)->checkState(), i == checked ? Qt::Checked : Qt::Unchecked);
                QCOMPARE(boxes.at(i)->isEnabled(), i != checked);
            }
            QCOMPARE(choices->choice(), QString("Item%1").arg(checked + 1));
        };
        verifyOnly(0);
        // Runs backwards because the first box is already checked: starting with the last one
        // makes the first click of each round change the choice.
        for (int i = boxes.size() - 1; i >= 0; --i) {
            ModalAnswers::clickButton(boxes.at(i));
            verifyOnly(i);
            // The checked box cannot be unchecked by clicking it.
            ModalAnswers::clickButton(boxes.at(i));
            verifyOnly(i);
        }
    }

    // The box reads "Don't check for updates", so ticking it stores false. The setting is written
    // on the click itself, and cancelling afterwards does not bring the old value back.
    void autoCheckBoxWritesTheSettingAtOnce()
    {
        QSettings().setValue("AutoCheckForUpdates", true);
        QWidget opener;
        Question question = makeQuestion(5);
        ModalAnswers answers;
        // Starts as the wrong answer, so the test fails if the step that reads the setting is
        // never reached.
        bool seenWhileOpen = true;
        // The middle step reads the setting between the tick and the cancel, while the box is
        // still open.
        answers.then(ModalAnswers::all({ ModalAnswers::click("CheckBox"),
            [&](QWidget*) { seenWhileOpen = QSettings().value("AutoCheckForUpdates").toBool(); },
            ModalAnswers::click("PushButton1") }));
        QCOMPARE(MessageBoxS3M1::ask(question.content, &opener, appFont(), question.shares, question.answer), 2);
        QCOMPARE(seenWhileOpen, false);
        QCOMPARE(QSettings().value("AutoCheckForUpdates").toBool(), false);

        // The first content went with its box, so a new one is needed. The setting is still false
        // from the first round, so the true expected at the end must have been written by this
        // box.
        question = makeQuestion(5);
        answers.then(ModalAnswers::all(
            { ModalAnswers::click("CheckBox"), ModalAnswers::click("CheckBox"), ModalAnswers::closeButton() }));
        QCOMPARE(MessageBoxS3M1::ask(question.content, &opener, appFont(), question.shares, question.answer), 1);
        QCOMPARE(QSettings().value("AutoCheckForUpdates").toBool(), true);
    }

    // setVersion takes the current version first and the available one second, while Label1 shows
    // the available one.
    void versionLinesFollowTheLanguage()
    {
        MessageBoxWidget5 content;
        content.setVersion("1.2.3", "1.4.0");
        QCOMPARE(textOf(&content, "Label1"), QString("Available version : V1.4.0"));
        QCOMPARE(textOf(&content, "Label2"), QString("Current version : V1.2.3"));
        // A change of language puts the initial version numbers back, so setVersion has to be
        // called after setLanguage and not before.
        content.setLanguage("Chinese");
        QCOMPARE(textOf(&content, "Label1"), QString("最新版本 : V0.1.0"));
        QCOMPARE(textOf(&content, "Label2"), QString("当前版本 : V0.0.0"));
        content.setVersion("1.2.3", "1.4.0");
        QCOMPARE(textOf(&content, "Label1"), QString("最新版本 : V1.4.0"));
        QCOMPARE(textOf(&content, "Label2"), QString("当前版本 : V1.2.3"));
        // The unknown name is stored as the language, but the lines have no text for it: the
        // following setVersion changes nothing and 1.4.0 stays.
        content.setLanguage("Klingon");
        QCOMPARE(content.language(), QString("Klingon"));
        content.setVersion("2", "3");
        QCOMPARE(textOf(&content, "Label1"), QString("最新版本 : V1.4.0"));
    }

    void setFontFitsTheChildrenAgain()
    {
        MessageBoxWidget1 content;
        showContent(&content);
        // A copy, as appFont returns a reference to the font all tests share.
        QFont big = appFont();
        big.setPointSize(30);
        content.setFont(big);
        const QFont fitted = content.findChild<QLabel*>("Label2")->font();
        QCOMPARE(fitted.family(), big.family());
        // The size comes from the height of the content and not from the 30 points asked for: a
        // content 400 high gives 400 / 12 = 33 as the height to fit. The warning line is then set
        // two points smaller than the title.
        QCOMPARE(fitted.pointSize(), GlobalFont::instance().getSuitablePointSize(big, content.height() / 12));
        QCOMPARE(content.findChild<QLabel*>("Label4")->font().pointSize(), fitted.pointSize() - 2);
    }

    void boxIsCentredOnTheMainWindow()
    {
        QWidget opener;
        const Question question = makeQuestion(2);
        QRect seen;
        ModalAnswers answers;
        // The geometry must be read while the box is open, since ask releases the box before it
        // returns. The click then ends it.
        answers.then([&](QWidget* box) {
            seen = box->geometry();
            ModalAnswers::click("PushButton2")(box);
        });
        MessageBoxS3M1::ask(question.content, &opener, appFont(), question.shares, question.answer);
        // 0.53 x 500 by 0.40 x 500, centred on (399, 299).
        QCOMPARE(seen, QRect(399 - 132, 299 - 100, 265, 200));
    }

    void boxWithoutMainWindowUsesTheOpenersWindow()
    {
        // Takes the main window away, so that placement has to fall back on the window of the
        // opener.
        cleanup();
        QWidget opener;
        opener.setGeometry(50, 60, 500, 300);
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        const QRect box = MessageBoxS3M1::placement(&opener, MessageBoxWidget1::shares());
        // Both sides again follow the height, here 300, which gives 138 by 99.
        QCOMPARE(box.size(), QSize(int(0.46 * 300), int(0.33 * 300)));
        // Centres are whole pixels, so sides of even length can shift them slightly; the tolerance
        // allows for that.
        QVERIFY((box.center() - opener.geometry().center()).manhattanLength() <= 2);
    }

    void boxWithoutAnyWindowIsSaneOnScreen_data()
    {
        QTest::addColumn<bool>("destroyedMainWindow");
        QTest::newRow("before authentication") << false;
        QTest::newRow("main window destroyed") << true;
    }
    // The main window can be missing in two ways: the pointer was cleared, or the window was
    // destroyed with the pointer still set. The second way relies on the pointer turning null by
    // itself, which is checked before the box is opened.
    void boxWithoutAnyWindowIsSaneOnScreen()
    {
        QFETCH(bool, destroyedMainWindow);
        if (destroyedMainWindow)
            mMainWindow.reset();
        else
            cleanup();
        QVERIFY(AppSettingsSubject::instance().mMainWindow.isNull());
        QWidget opener; // never shown
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const Question question = makeQuestion(3);
        QRect seen;
        ModalAnswers answers;
        answers.then([&](QWidget* box) {
            seen = box->geometry();
            ModalAnswers::click("PushButton1")(box);
        });
        QCOMPARE(MessageBoxS3M1::ask(question.content, &opener, appFont(), question.shares, question.answer), 2);
        QVERIFY2(screen.contains(seen), qPrintable(QString("%1,%2 %3x%4").arg(seen.x()).arg(seen.y()).arg(seen.width()).arg(seen.height())));
        // With no window to take a height from, the box must still get a usable size and not
        // shrink to nothing.
        QVERIFY(seen.width() >= 200 && seen.height() >= 150);
        QVERIFY((seen.center() - screen.center()).manhattanLength() <= 2);
    }

    void boxIsKeptOnTheScreen()
    {
        // The centre of this window lies at x = -100 and its height would give a box 1060 by 800,
        // so without a correction the box would begin far to the left of the screen. On a screen
        // smaller than that it must be made smaller as well as moved.
        mMainWindow->setGeometry(-400, -300, 600, 2000);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The opener may be null here because there is a main window to place the box on.
        const QRect box = MessageBoxS3M1::placement(nullptr, MessageBoxWidget2::shares());
        QVERIFY(screen.contains(box));
    }

    void openerDestroyedWhileTheBoxIsOpen()
    {
        // On the heap because the answer deletes it while ask is still running; it must not be
        // used after that call. ask has to return normally, with the same 0 as for Escape.
        auto* opener = new QWidget;
        const Question question = makeQuestion(1);
        ModalAnswers answers;
        answers.then([&](QWidget*) { delete opener; });
        QCOMPARE(MessageBoxS3M1::ask(question.content, opener, appFont(), question.shares, question.answer), 0);
    }

    // Button is an index into the push buttons of the box, and -1 stands for the close button. The
    // numbers differ from those of MessageBoxS3M1: here the close button gives 0 and the first
    // button 1.
    void yesNoBox_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("yes") << 0 << 1;
        QTest::newRow("no") << 1 << 2;
        QTest::newRow("close button") << -1 << 0;
    }
    void yesNoBox()
    {
        QFETCH(int, button);
        QFETCH(int, result);
        MessageBoxS1M1 box;
        box.resize(400, 260);
        const QList<QPushButton*> buttons = box.widget()->findChildren<QPushButton*>();
        // Checked before the buttons are used by index; the order is that of the children in the
        // widget.
        QCOMPARE(buttons.size(), 2);
        ModalAnswers answers;
        answers.then(button < 0 ? ModalAnswers::closeButton()
                                : [&](QWidget*) { ModalAnswers::clickButton(buttons.at(button)); });
        QCOMPARE(box.exec(), result);
        QVERIFY(answers.allGiven());
    }

    // An option of -1 leaves the radio buttons alone, so the preselected third one counts and
    // gives 3. The second button gives 0 even after an option was chosen.
    void threeOptionBox_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("confirmed untouched") << -1 << 0 << 3;
        QTest::newRow("first option") << 0 << 0 << 1;
        QTest::newRow("second option") << 1 << 0 << 2;
        QTest::newRow("second button") << 0 << 1 << 0;
    }
    void threeOptionBox()
    {
        QFETCH(int, option);
        QFETCH(int, button);
        QFETCH(int, result);
        MessageBoxS2M1 box;
        box.resize(400, 260);
        const QList<QPushButton*> buttons = box.widget()->findChildren<QPushButton*>();
        const QList<QRadioButton*> options = box.widget()->findChildren<QRadioButton*>();
        QCOMPARE(options.size(), 3);
        QVERIFY(options.at(2)->isChecked());
        ModalAnswers answers;
        answers.then([&](QWidget*) {
            if (option >= 0)
                ModalAnswers::clickButton(options.at(option));
            ModalAnswers::clickButton(buttons.at(button));
        });
        QCOMPARE(box.exec(), result);
        QVERIFY(answers.allGiven());
    }

    void screenshots()
    {
        // The pictures are for looking at and nothing is compared, so the test is skipped unless
        // the variable is set.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        // A higher main window gives larger boxes, as their size follows its height: content 2
        // becomes 371 by 280 instead of 265 by 200.
        mMainWindow->setGeometry(0, 0, 1000, 700);
        QWidget opener;
        for (const QString language : { "English", "Chinese" }) {
            for (int number = 1; number <= 5; ++number) {
                const Question question = makeQuestion(number, language);
                question.content->setFont(appFont());
                ModalAnswers answers;
                // Closing the box at the end is what lets ask return and the loop go on to the
                // next picture.
                answers.then([&](QWidget* box) {
                    saveScreenshot(box, QString("MessageBoxWidget%1-%2").arg(number).arg(language));
                    box->close();
                });
                MessageBoxS3M1::ask(question.content, &opener, appFont(), question.shares, question.answer);
            }
        }
        // These two are captured without being executed, so they need no scripted answer, only a
        // size.
        MessageBoxS1M1 yesNo;
        yesNo.resize(400, 260);
        saveScreenshot(&yesNo, "MessageBoxS1M1");
        MessageBoxS2M1 options;
        options.resize(400, 260);
        saveScreenshot(&options, "MessageBoxS2M1");
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
