/*
 * Exercises the full and the reduced header bar, as base classes and as device headers: their
 * controls, captions, pixel layout and reports. Typically a test builds a header, works a control
 * and compares what attributeChanged sent, collected by triples() or ShownHeader as "object
 * attribute value". Menus and boxes wait for a user, so their answers are queued in ModalAnswers
 * before the step that opens them. Text measurements rest on the fonts that initTestCase() loads
 * once, and cleanup() takes back the main window pointer that one test sets.
 */
#include "app/AppSettingsSubject.h"
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "fields/FieldHeadBase1.h"
#include "fields/FieldHeadBase2.h"
#include "fields/FieldHeadS1M1.h"
#include "fields/FieldHeadS1M2.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "widgets/controls/ComboBoxS1M1.h"
#include "widgets/controls/ComboBoxS1M2.h"
#include "widgets/controls/ToolButtonS1M2.h"
#include "widgets/display/BatteryS1M1.h"
#include "widgets/display/SegmentedBlinkStrategy.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// The reports of a spy as "object attribute value", emptying the spy.
QStringList triples(QSignalSpy& spy)
{
    QStringList list;
    for (const QList<QVariant>& call : spy)
        list << QString("%1 %2 %3").arg(call.at(0).toString(), call.at(1).toString(), call.at(2).toString());
    spy.clear();
    return list;
}

const QString kDownload = "WorkspaceDownload Clicked 1";
const QString kSave = "WorkspaceSave Clicked 1";

// Looks among the header's own children and not deeper, so a widget of the same name inside a
// control is not mistaken for it. Gives null when name or type does not match.
template <typename T>
T* child(QWidget& header, const QString& name)
{
    return header.findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

QStringList captionTexts(QWidget& header, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names)
        texts << child<QLabel>(header, name)->text();
    return texts;
}

QStringList itemTexts(const QComboBox* selector)
{
    QStringList texts;
    for (int i = 0; i < selector->count(); ++i)
        texts << selector->itemText(i);
    return texts;
}

// A full header 1600 px wide, in English, shown.
void showInEnglish(FieldHeadBase1& header, int height)
{
    header.setFont(GlobalFont::instance().getFont());
    header.setLanguage("English");
    header.resize(1600, height);
    header.show();
}

// A full header, shown, with one workspace "Live" selected and the spy emptied.
struct ShownHeader {
    // Every report, marked when the workspace selector was already naming a workspace.
    QStringList reports;
    // The order of these members matters: the spy needs a header to attach to, and on destruction
    // the header goes before reports, which its connected lambda writes to.
    FieldHeadBase1 header;
    QSignalSpy spy { &header, &FieldHeadBase1::attributeChanged };

    explicit ShownHeader(const QString& language = "English")
    {
        // The mark is set at the moment of the report, so a comparison with unmarked texts proves
        // both the order of the reports and that naming had not begun when they were sent.
        QObject::connect(&header, &FieldHeadBase1::attributeChanged, &header,
            [this](const QString& object, const QString& attribute, const QString& value) {
                reports << QString("%1 %2 %3").arg(object, attribute, value) + (workspace()->isNaming() ? " (naming)" : "");
            });
        header.setFont(GlobalFont::instance().getFont());
        header.setLanguage(language);
        header.resize(1600, 70);
        header.show();
        // Selecting a workspace is itself reported, as "Workspace ItemChanged Live", so both
        // collections are emptied after it and a test starts from nothing.
        header.setWorkspaceList({ "Live" }, "Live");
        spy.clear();
        reports.clear();
    }
    ComboBoxS1M1* workspace() { return child<ComboBoxS1M1>(header, "Workspace"); }
    ToolButtonS1M2* menuButton() { return child<ToolButtonS1M2>(header, "ToolButtonWorkspace"); }
};

// The width of the light pixels left of a column of a picture on the
// header's dark background.
int inkWidth(const QImage& picture, int before)
{
    // -1 means that no light column has been found yet. The result spans from the first light
    // column to the last, gaps included: columns 12 to 47 give 47 - 12 + 1 = 36. A dark picture
    // gives 0.
    int first = -1;
    int last = -1;
    for (int x = 0; x < std::min(before, picture.width()); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (qGray(picture.pixel(x, y)) > 90) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// A text drawn on its own, with room around it, in the header's colours.
QImage textAlone(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    // Leaves 10 px on each side and 5 above and below, so a letter reaching a little beyond its
    // advance width is not cut off and the text measured too narrow.
    QImage picture(metrics.horizontalAdvance(text) + 20, metrics.height() + 10, QImage::Format_RGB32);
    picture.fill(QColor(31, 31, 31));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(QColor(216, 216, 216));
    painter.drawText(10, 5 + metrics.ascent(), text);
    return picture;
}

} // namespace

class TestFieldHeadBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The tests take their font from GlobalFont and measure caption widths with it, so the
        // fonts have to be loaded before the first header is built.
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
    }

    void cleanup()
    {
        // One test points this at a window on its own stack. Qt Test calls cleanup() even when a
        // check has ended the test early, so the dead window's address is not carried into the
        // next test.
        AppSettingsSubject::instance().mMainWindow = nullptr;
    }

    void controlsAsBuilt()
    {
        FieldHeadBase1 full;
        for (const char* name : { "Workspace", "SampleRate", "BufferSize" })
            QVERIFY2(full.findChild<QComboBox*>(name), qPrintable(name));
        // No language has been set yet, so the captions are the bare names; in English the second
        // would read "Sample Rate".
        QCOMPARE(captionTexts(full, { "LabelWorkspace", "LabelSampleRate", "LabelBufferSize" }),
            (QStringList { "Workspace", "SampleRate", "BufferSize" }));
        QVERIFY(child<QLabel>(full, "LabelLogo")->styleSheet().contains("image: url(:/Icon/CVLogo.png);"));
        auto* battery = child<BatteryS1M1>(full, "Battery");
        auto* strategy = qobject_cast<SegmentedBlinkStrategy*>(battery->drawStrategy());
        QVERIFY(strategy);
        // Five segments with gaps of 0.08 of the width, blinking every 500 ms while charging.
        const QRectF area(0, 0, 100, 10);
        // Worked out for a width of 100: four gaps of 8 leave 68 for five segments of 13.6, so
        // segment 1 starts at 13.6 + 8 = 21.6, and segment 4 starts at 86.4 and ends at 100.
        QCOMPARE(strategy->segmentRect(area, 1), QRectF(21.6, 0, 13.6, 10));
        QCOMPARE(strategy->segmentRect(area, 4).right(), 100.0);
        full.setBatteryLevel(140);
        QCOMPARE(battery->level(), 100);
        full.setBatteryCharging(true);
        QVERIFY(battery->isCharging());
        QCOMPARE(strategy->findChild<QTimer*>()->interval(), 500);
        QVERIFY(strategy->findChild<QTimer*>()->isActive());

        full.resize(1600, 70);
        full.show();
        // isVisible() is false for the children of a window not yet shown, so before this point
        // the checks on the two hidden buttons would pass without proving anything.
        QVERIFY(QTest::qWaitForWindowExposed(&full));
        QVERIFY(!child<QPushButton>(full, "PushButtonSave")->isVisible());
        QVERIFY(!child<QPushButton>(full, "PushButtonDownload")->isVisible());
        QVERIFY(child<QPushButton>(full, "PushButtonSettings")->isVisible());
        QVERIFY(child<QPushButton>(full, "PushButtonSettings")->styleSheet().contains("image: url(:/Icon/Settings.png);"));
        QCOMPARE(full.grab().toImage().pixelColor(2, 2), QColor(31, 31, 31));
        // The style sheets merely name their pictures; loading each one shows that it is really
        // among the resources.
        for (const QString picture : { ":/Icon/CVLogo.png", ":/Icon/WKSPSave.png", ":/Icon/WKSPDownload.png",
                 ":/Icon/Settings.png", ":/Icon/ArrowDown.png" })
            QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
    }

    void menuEntriesInBothLanguages()
    {
        FieldHeadBase1 header;
        auto* button = child<ToolButtonS1M2>(header, "ToolButtonWorkspace");
        // Fetched once and read again after each language change, so setLanguage() has to give
        // these same actions new texts and may not replace them by new ones.
        const QList<QAction*> entries = button->entries()->actions();
        QStringList names;
        for (QAction* entry : entries)
            names << (entry->isSeparator() ? "-" : entry->objectName());
        QCOMPARE(names,
            (QStringList { "Action1", "Action2", "-", "Action3", "Action4", "-", "Action5", "-", "Action6", "Action7" }));
        const auto texts = [&entries] {
            QStringList list;
            for (QAction* entry : entries) {
                if (!entry->isSeparator())
                    list << entry->text();
            }
            return list;
        };
        header.setLanguage("English");
        // A doubled && is how Qt writes one & in a menu text; a single one would mark the next
        // letter as a shortcut. The space ending "Save workspace as... " belongs to the text too.
        QCOMPARE(texts(),
            (QStringList { "Save workspace", "Save && download to device", "Save workspace as... ",
                "Save as... && download to device", "Download to device only", "Create a new workspace from...",
                "Export workspace template" }));
        header.setLanguage("Chinese");
        QCOMPARE(texts(),
            (QStringList { "保存工作区", "保存工作区并下载到设备", "另存为工作区", "另存为工作区并下载到设备",
                "仅下载到设备", "从模板新建工作区", "导出工作区模板" }));
    }

    void menuEntriesReportInOrder_data()
    {
        // Where an entry both saves and downloads, the download is reported first. The two "save
        // as" entries report no save but put the selector into naming, Action4 after its download.
        // The export carries the name of the selected workspace, "Live".
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<bool>("naming");
        QTest::newRow("Action1") << "Save workspace" << QStringList { kSave } << false;
        QTest::newRow("Action2") << "Save && download to device" << QStringList { kDownload, kSave } << false;
        QTest::newRow("Action3") << "Save workspace as... " << QStringList() << true;
        QTest::newRow("Action4") << "Save as... && download to device" << QStringList { kDownload } << true;
        QTest::newRow("Action5") << "Download to device only" << QStringList { kDownload } << false;
        QTest::newRow("Action6") << "Create a new workspace from..." << QStringList { "Workspace Import 1" } << false;
        QTest::newRow("Action7") << "Export workspace template" << QStringList { "Workspace Export Live" } << false;
    }
    void menuEntriesReportInOrder()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, reports);
        QFETCH(bool, naming);
        ShownHeader shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.header));
        // Connected after the header, so it counts a choice the header has handled.
        QSignalSpy chosen(shown.menuButton(), &ToolButtonS1M2::actionChanged);
        ModalAnswers answers;
        answers.thenMenuEntry(entry);
        QTest::mouseClick(shown.menuButton(), Qt::LeftButton);
        QTRY_VERIFY(answers.allGiven());
        QCOMPARE(answers.unexpected(), 0);
        QTRY_COMPARE(chosen.count(), 1);
        // In order, and all of them before any naming starts.
        QCOMPARE(shown.reports, reports);
        QCOMPARE(shown.workspace()->isNaming(), naming);
    }

    void unknownMenuActionDoesNothing()
    {
        ShownHeader shown;
        // Called directly, as no menu entry sends these: one name past the last action, and one
        // that differs in case alone, since names are matched exactly.
        shown.header.in_mToolButtonWorkspace_actionChanged("Action8");
        shown.header.in_mToolButtonWorkspace_actionChanged("action1");
        QCOMPARE(triples(shown.spy), QStringList());
    }

    void downloadChoice_data()
    {
        // Confirming with PushButton2 alone gives save and download, so that choice is set when
        // the box opens. CheckBox2 ends in naming a new workspace, CheckBox3 downloads without
        // saving. The cancel row ticks CheckBox3 first, to show that PushButton1 drops a choice
        // already made.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<bool>("naming");
        QTest::newRow("3 save and download") << QStringList { "PushButton2" } << QStringList { kDownload, kSave } << false;
        QTest::newRow("4 save as and download") << QStringList { "CheckBox2", "PushButton2" } << QStringList { kDownload }
                                                << true;
        QTest::newRow("5 download only") << QStringList { "CheckBox3", "PushButton2" } << QStringList { kDownload } << false;
        QTest::newRow("2 cancel") << QStringList { "CheckBox3", "PushButton1" } << QStringList() << false;
        QTest::newRow("1 close button") << QStringList { "closeButton" } << QStringList() << false;
        QTest::newRow("0 escape") << QStringList { "Escape" } << QStringList() << false;
    }
    void downloadChoice()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, reports);
        QFETCH(bool, naming);
        ShownHeader shown;
        QList<ModalAnswers::Answer> steps;
        for (const QString& click : clicks) {
            if (click == "closeButton")
                steps << ModalAnswers::closeButton();
            else if (click == "Escape")
                steps << ModalAnswers::key(Qt::Key_Escape);
            else
                steps << ModalAnswers::click(click);
        }
        ModalAnswers answers;
        // The steps all go to one and the same box, in order, so they are joined into one answer
        // instead of being queued as answers to several boxes.
        answers.then(ModalAnswers::all(steps));
        // The button is hidden, but click() works all the same, as it asks only that the button be
        // enabled. The box runs its own event loop inside this call, so the checks after it need
        // not wait.
        child<QPushButton>(shown.header, "PushButtonDownload")->click();
        QVERIFY(answers.allGiven());
        QCOMPARE(answers.unexpected(), 0);
        QCOMPARE(answers.answeredClasses(), QStringList { "MessageBoxS3M1" });
        QCOMPARE(shown.reports, reports);
        QCOMPARE(shown.workspace()->isNaming(), naming);
        // Made anew for every click and released after it.
        QVERIFY(shown.header.findChildren<QDialog*>().isEmpty());
    }

    void downloadChoiceIsSizedOnTheMainWindow()
    {
        QWidget mainWindow;
        // Covers x 100 to 1099 and y 50 to 749, so its centre in whole pixels is (599, 399). The
        // box takes both sizes from the height: 0.53 x 700 = 371 wide and 0.4 x 700 = 280 high.
        // Half of each, 185 and 140, comes off the centre to give its corner.
        mainWindow.setGeometry(100, 50, 1000, 700);
        AppSettingsSubject::instance().mMainWindow = &mainWindow;
        ShownHeader shown("Chinese");
        QRect geometry;
        QString firstChoice;
        ModalAnswers answers;
        answers.then([&](QWidget* box) {
            geometry = box->geometry();
            firstChoice = box->findChild<QAbstractButton*>("CheckBox1")->text();
            ModalAnswers::click("PushButton1")(box);
        });
        child<QPushButton>(shown.header, "PushButtonDownload")->click();
        QVERIFY(answers.allGiven());
        // 0.53 and 0.4 of its height, centred on it.
        QCOMPARE(geometry, QRect(599 - 185, 399 - 140, 371, 280));
        QCOMPARE(firstChoice, QString("保存当前工作区并下载到设备"));
    }

    void buttonsReport()
    {
        ShownHeader shown;
        child<QPushButton>(shown.header, "PushButtonSettings")->click();
        child<QPushButton>(shown.header, "PushButtonSave")->click();
        QCOMPARE(triples(shown.spy), (QStringList { "SystemSettings Clicked 1", kSave }));

        FieldHeadBase2 reduced;
        QSignalSpy spy(&reduced, &FieldHeadBase2::attributeChanged);
        child<QPushButton>(reduced, "PushButtonSettings")->click();
        QCOMPARE(triples(spy), QStringList { "SystemSettings Clicked 1" });
    }

    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Chinese") << "Chinese" << QStringList { "工作区", "采样率", "缓冲区大小" };
        QTest::newRow("English") << "English" << QStringList { "Workspace", "Sample Rate", "Buffer Size" };
        // An unknown language falls back to the English texts, though the child controls are still
        // told the name as given, "German".
        QTest::newRow("other") << "German" << QStringList { "Workspace", "Sample Rate", "Buffer Size" };
    }
    void captions()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        FieldHeadBase1 full;
        full.setFont(GlobalFont::instance().getFont());
        // At a height of 70 the rows are 68 hundredths of it: 47.6, cut to 47, which the caption
        // widths below are measured with.
        full.resize(1600, 70);
        full.setLanguage("English");
        full.setLanguage(language);
        QCOMPARE(captionTexts(full, { "LabelWorkspace", "LabelSampleRate", "LabelBufferSize" }), texts);
        QCOMPARE(child<ComboBoxS1M1>(full, "Workspace")->language(), language);
        QCOMPARE(child<ToolButtonS1M2>(full, "ToolButtonWorkspace")->language(), language);
        // Measured again: each caption is as wide as its text at the row height.
        const int rowHeight = int(68 * 0.7);
        for (const char* name : { "LabelWorkspace", "LabelSampleRate", "LabelBufferSize" }) {
            auto* caption = child<QLabel>(full, name);
            QCOMPARE(caption->width(), GlobalFont::instance().getTextWidthByHeight(caption->font(), caption->text(), rowHeight));
        }

        FieldHeadBase2 reduced;
        reduced.setLanguage(language);
        QCOMPARE(captionTexts(reduced, { "LabelSampleRate", "LabelBufferSize" }), texts.mid(1));
    }

    void fillingAnAudioSelectorReportsNothing()
    {
        ShownHeader shown;
        auto* rates = child<ComboBoxS1M2>(shown.header, "SampleRate");
        auto* sizes = child<ComboBoxS1M2>(shown.header, "BufferSize");
        shown.header.setSampleRateList({ 44100, 48000, 96000 }, 48000);
        // 512 is not in the list, so the box falls back to its first item, 64, though that is not
        // the current size passed in. 48000 is in its list, so the rate selector can report picks
        // at once.
        shown.header.setBufferSizeList({ 64, 128 }, 512);
        QCOMPARE(triples(shown.spy), QStringList());
        QCOMPARE(itemTexts(rates), (QStringList { "44100", "48000", "96000" }));
        QCOMPARE(rates->currentText(), QString("48000"));
        QCOMPARE(sizes->currentText(), QString("64"));
        rates->setCurrentIndex(2);
        sizes->setCurrentIndex(1); // not yet found its current value: no pick reported
        QCOMPARE(triples(shown.spy), QStringList { "SampleRate ItemChanged 96000" });
        // Now the current value is found, and the box goes back to index 0. Without that, setting
        // index 1 again would change nothing and send no signal.
        shown.header.setBufferSizeList({ 64, 128 }, 64);
        sizes->setCurrentIndex(1);
        QCOMPARE(triples(shown.spy), QStringList { "BufferSize ItemChanged 128" });
    }

    // The selected sample rate and buffer size are drawn whole beside their
    // arrow, from the smallest header (the main window's at the smallest
    // scale) up: as wide in ink as the same text drawn on its own.
    void audioValuesAreDrawnWhole_data()
    {
        QTest::addColumn<int>("height");
        for (int height : { 18, 22, 27, 32, 36, 41, 64 })
            QTest::newRow(qPrintable(QString::number(height))) << height;
    }
    void audioValuesAreDrawnWhole()
    {
        QFETCH(int, height);
        FieldHeadBase1 header;
        showInEnglish(header, height);
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        header.setSampleRateList({ 44100, 48000, 96000 }, 48000);
        header.setBufferSizeList({ 256, 1024 }, 1024);
        for (const char* name : { "SampleRate", "BufferSize" }) {
            auto* box = child<ComboBoxS1M2>(header, name);
            // initFrom() gives the style the box's own rectangle, so the arrow's left edge comes
            // back in the box's coordinates. The picture is cut to the box as well, so that edge
            // serves directly as the column to stop at, before the arrow's own light pixels.
            QStyleOptionComboBox option;
            option.initFrom(box);
            const int arrowLeft
                = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box).left();
            const int drawn = inkWidth(header.grab(box->geometry()).toImage(), arrowLeft);
            const int whole = inkWidth(textAlone(box->font(), box->currentText()), INT_MAX);
            // One pixel is allowed for, because smoothed edges can fall differently when the same
            // text starts at another position. Text cut off at the arrow by more than that fails.
            QVERIFY2(drawn >= whole - 1,
                qPrintable(QString("%1 %2: %3 px of ink for %4").arg(name, box->currentText()).arg(drawn).arg(whole)));
        }
    }

    void workspaceSelectorReportsThroughTheHeader()
    {
        FieldHeadBase1 header;
        QSignalSpy spy(&header, &FieldHeadBase1::attributeChanged);
        header.setWorkspaceList({ "A", "B" }, "B");
        QCOMPARE(triples(spy), QStringList { "Workspace ItemChanged B" });
        // "Gone" is not in the list, so the selector first reports a new item and then the choice
        // of that same item.
        header.setWorkspaceList({ "A" }, "Gone");
        const QStringList reports = triples(spy);
        QCOMPARE(reports.size(), 2);
        QVERIFY(reports.at(0).startsWith("Workspace NewItem "));
        // section(' ', 2) takes all that follows the second space, so a name with spaces in it is
        // compared whole.
        QCOMPARE(reports.at(1), "Workspace ItemChanged " + reports.at(0).section(' ', 2));
    }

    void fullLayout_data()
    {
        // The places follow from the right edge. At a height of 100 the settings button ends 40
        // short of 1600 and starts at 1480. The battery ends 50 before that, at 1430, and starts
        // at 1330. The buffer size ends 120 further left, at 1210, and being 224 wide starts at
        // 986.
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("logo");
        QTest::addColumn<QRect>("settings");
        QTest::addColumn<QRect>("battery");
        QTest::addColumn<QRect>("bufferSize");
        QTest::addColumn<QSize>("sampleRate");
        QTest::addColumn<QSize>("menu");
        QTest::addColumn<QSize>("workspace");
        // Width 1600; u = H / 100, t = H / 10, c = 80u, e = 50u, f = 68u, g = 3.3f, b = 1.3c.
        QTest::newRow("50") << 50 << QRect(20, 1, 400, 50) << QRect(1540, 5, 40, 40) << QRect(1465, 12, 50, 25)
                            << QRect(1293, 8, 112, 34) << QSize(136, 34) << QSize(52, 40) << QSize(306, 34);
        // A size is cut to whole pixels before others are taken from it: at 64 the row height is
        // 43.52, cut to 43, so the buffer size is 3.3 x 43 = 141 wide, not 143, and the workspace
        // 9 x 43 = 387, not 391.
        QTest::newRow("64") << 64 << QRect(25, 1, 512, 64) << QRect(1525, 6, 51, 51) << QRect(1431, 16, 64, 32)
                            << QRect(1218, 10, 141, 43) << QSize(172, 43) << QSize(66, 51) << QSize(387, 43);
        QTest::newRow("100") << 100 << QRect(40, 2, 800, 100) << QRect(1480, 10, 80, 80) << QRect(1330, 25, 100, 50)
                             << QRect(986, 16, 224, 68) << QSize(272, 68) << QSize(104, 80) << QSize(612, 68);
    }
    void fullLayout()
    {
        QFETCH(int, height);
        QFETCH(QRect, logo);
        QFETCH(QRect, settings);
        QFETCH(QRect, battery);
        QFETCH(QRect, bufferSize);
        QFETCH(QSize, sampleRate);
        QFETCH(QSize, menu);
        QFETCH(QSize, workspace);
        FieldHeadBase1 header;
        showInEnglish(header, height);
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        const auto at = [&header](const QString& name) { return child<QWidget>(header, name)->geometry(); };
        QCOMPARE(at("LabelLogo"), logo);
        QCOMPARE(at("PushButtonSettings"), settings);
        QCOMPARE(at("Battery"), battery);
        QCOMPARE(at("BufferSize"), bufferSize);
        QCOMPARE(at("SampleRate").size(), sampleRate);
        QCOMPARE(at("ToolButtonWorkspace").size(), menu);
        QCOMPARE(at("Workspace").size(), workspace);

        // Leftwards from the buffer size, each step measured from the caption before it.
        const int t = height / 10;
        // 100.0 makes this a floating division; 64 / 100 in whole numbers would be 0. Here 10.24
        // is cut to 10, while t is 64 / 10 = 6.
        const int row = int(16 * (height / 100.0));
        // QRect::right() is the last column inside, left + width - 1, so one is added to get the
        // edge. At a height of 100 the caption ends at 986 - 20 = 966. Caption widths depend on
        // the font, so places from here on are checked against each other, not against the table.
        QCOMPARE(at("LabelBufferSize").right() + 1, at("BufferSize").left() - 2 * t);
        QCOMPARE(at("SampleRate").left(), at("LabelBufferSize").left() - 12 * t - sampleRate.width());
        QCOMPARE(at("LabelSampleRate").right() + 1, at("SampleRate").left() - 2 * t);
        // The menu button is as tall as the settings button, 80 to the rows' 68 at a height of
        // 100, so it lines up with that button's top and not with the row.
        QCOMPARE(at("ToolButtonWorkspace").topLeft(),
            QPoint(at("LabelSampleRate").left() - 12 * t - menu.width(), settings.top()));
        QCOMPARE(at("Workspace").left(), at("ToolButtonWorkspace").left() - 2 * t - workspace.width());
        QCOMPARE(at("LabelWorkspace").right() + 1, at("Workspace").left() - 2 * t);
        for (const char* name : { "SampleRate", "Workspace", "LabelBufferSize", "LabelSampleRate", "LabelWorkspace" }) {
            QCOMPARE(at(name).top(), row);
            QCOMPARE(at(name).height(), bufferSize.height());
        }
        // The captions and the menu take the header font fitted to the row height.
        const int fitted = GlobalFont::instance().getSuitablePointSize(GlobalFont::instance().getFont(), bufferSize.height());
        QCOMPARE(child<QLabel>(header, "LabelWorkspace")->font().pointSize(), fitted);
        QCOMPARE(child<ToolButtonS1M2>(header, "ToolButtonWorkspace")->entries()->font().pointSize(), fitted);
    }

    void reducedLayout_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("logo");
        QTest::addColumn<QRect>("settings");
        QTest::addColumn<QRect>("battery");
        QTest::addColumn<QRect>("bufferSize");
        // The battery is 45u tall at 27u.
        QTest::newRow("50") << 50 << QRect(20, 1, 400, 50) << QRect(1540, 5, 40, 40) << QRect(1471, 13, 44, 22)
                            << QRect(1299, 8, 112, 34);
        // Here 45 x 0.64 = 28.8 is cut to 28 and the battery is twice that wide, 56, where the
        // full header has 64. The buffer size keeps its gap of 72 to it, so it lies 8 further
        // right: 1226 against 1218.
        QTest::newRow("64") << 64 << QRect(25, 1, 512, 64) << QRect(1525, 6, 51, 51) << QRect(1439, 17, 56, 28)
                            << QRect(1226, 10, 141, 43);
        QTest::newRow("100") << 100 << QRect(40, 2, 800, 100) << QRect(1480, 10, 80, 80) << QRect(1340, 27, 90, 45)
                             << QRect(996, 16, 224, 68);
    }
    void reducedLayout()
    {
        QFETCH(int, height);
        QFETCH(QRect, logo);
        QFETCH(QRect, settings);
        QFETCH(QRect, battery);
        QFETCH(QRect, bufferSize);
        FieldHeadBase2 header;
        header.resize(1600, height);
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        const auto at = [&header](const QString& name) { return child<QWidget>(header, name)->geometry(); };
        QCOMPARE(at("LabelLogo"), logo);
        QCOMPARE(at("PushButtonSettings"), settings);
        QCOMPARE(at("Battery"), battery);
        QCOMPARE(at("BufferSize"), bufferSize);
        QCOMPARE(at("SampleRate").size(), QSize(4 * bufferSize.height(), bufferSize.height()));
    }

    void reducedHeaderShowsOnlyItsLogo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("height");
        QTest::newRow("Chinese 50") << "Chinese" << 50;
        QTest::newRow("English 100") << "English" << 100;
    }
    void reducedHeaderShowsOnlyItsLogo()
    {
        QFETCH(QString, language);
        QFETCH(int, height);
        FieldHeadS1M2 header(nullptr, "FieldHead");
        header.settingsChanged(QString(), "Language", language);
        header.resize(1600, height);
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        QStringList shown;
        // Goes through whatever children the header has, not a fixed set of names, so a control
        // added later and left visible fails the test as well.
        for (QWidget* widget : header.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (widget->isVisible())
                shown << widget->objectName();
        }
        QCOMPARE(shown, QStringList { "LabelLogo" });
    }

    void deviceHeadersFollowTheLanguageSetting()
    {
        FieldHeadS1M1 full(nullptr, "Before");
        QCOMPARE(full.observerName(), QString("Before"));
        full.setName("FieldHead");
        QCOMPARE(full.objectName(), QString("FieldHead"));
        QCOMPARE(full.observerName(), QString("FieldHead"));
        full.settingsChanged(QString(), "Language", "English");
        // The value is a language, but the attribute is not "Language", so it has to be ignored
        // and the captions stay English.
        full.settingsChanged(QString(), "ScaleFactor", "Chinese");
        QCOMPARE(captionTexts(full, { "LabelWorkspace", "LabelSampleRate", "LabelBufferSize" }),
            (QStringList { "Workspace", "Sample Rate", "Buffer Size" }));
        FieldHeadS1M2 reduced(nullptr, "FieldHead");
        reduced.settingsChanged(QString(), "Language", "English");
        QCOMPARE(captionTexts(reduced, { "LabelSampleRate" }), QStringList { "Sample Rate" });
    }

    void deviceHeadersPassOnTheirClicks()
    {
        FieldHeadS1M1 full;
        QSignalSpy fullSpy(&full, &FieldHeadS1M1::attributeChanged);
        FieldHeadS1M2 reduced;
        QSignalSpy reducedSpy(&reduced, &FieldHeadS1M2::attributeChanged);
        // The workspace store has no folder here: it would log anything asked of it.
        QTest::failOnWarning(QRegularExpression("WorkspaceSubject::"));
        // FieldHeadCore's own signal is emitted while the spies listen to that of the device
        // header, so what they see has passed its filter. The value 2 goes through unchanged,
        // "clicked" and "Unknown" stop there, and the reduced header also drops the download.
        for (FieldHeadCore* header : std::initializer_list<FieldHeadCore*> { &full, &reduced }) {
            emit header->FieldHeadCore::attributeChanged("WorkspaceDownload", "Clicked", "1");
            emit header->FieldHeadCore::attributeChanged("SystemSettings", "Clicked", "2");
            emit header->FieldHeadCore::attributeChanged("SystemSettings", "clicked", "1");
            emit header->FieldHeadCore::attributeChanged("Unknown", "Clicked", "1");
        }
        QCOMPARE(triples(fullSpy), (QStringList { kDownload, "SystemSettings Clicked 2" }));
        QCOMPARE(triples(reducedSpy), QStringList { "SystemSettings Clicked 2" });
    }

    void reducedHeaderIgnoresWorkspaceTriples_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("open") << "Workspace" << "ItemChanged";
        QTest::newRow("remove") << "Workspace" << "RemoveItem";
        QTest::newRow("restore") << "Workspace" << "RestoreDefault";
        QTest::newRow("new") << "Workspace" << "NewItem";
        QTest::newRow("save as") << "Workspace" << "ItemSaveAs";
        QTest::newRow("import") << "Workspace" << "Import";
        QTest::newRow("export") << "Workspace" << "Export";
        QTest::newRow("save") << "WorkspaceSave" << "Clicked";
        QTest::newRow("download") << "WorkspaceDownload" << "Clicked";
    }
    void reducedHeaderIgnoresWorkspaceTriples()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, attribute);
        FieldHeadS1M2 reduced;
        QSignalSpy spy(&reduced, &FieldHeadS1M2::attributeChanged);
        QTest::failOnWarning(QRegularExpression("WorkspaceSubject::"));
        ModalAnswers answers; // any box or dialog would be refused and counted
        // Given straight to the handler, as this header shows no workspace control that could send
        // it. A row passes when nothing is reported, no box opens and the store logs no warning.
        reduced.in_widgetBase_attributeChanged(objectName, attribute, "Name");
        QCOMPARE(triples(spy), QStringList());
        QCOMPARE(answers.unexpected(), 0);
    }

    // The connector discards the main window by deferred deletion, which can
    // run inside a box's event loop (the device unplugged while it is open).
    void discardedWhileABoxIsOpen_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("download choice") << "download button";
        QTest::newRow("import box from the menu") << "menu";
        QTest::newRow("import box from the selector") << "selector";
        QTest::newRow("file dialog of the import box") << "file dialog";
    }
    void discardedWhileABoxIsOpen()
    {
        QFETCH(QString, path);
        // QPointer turns null when the window is deleted, which is what proves the discard at the
        // end. The window lives on the heap because deleteLater() frees it, and the header, as its
        // child, goes with it.
        QPointer<QWidget> window = new QWidget;
        auto* header = new FieldHeadS1M1(window, "FieldHead");
        header->setFont(GlobalFont::instance().getFont());
        header->resize(1800, 50);
        window->resize(1800, 50);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The selector acts once it has been filled; the store has no folder here.
        QTest::ignoreMessage(QtWarningMsg, "WorkspaceSubject::modifyWorkspace //workspace info is empty");
        header->setWorkspaceList({ "Live" }, "Live");
        QStringList reports;
        // Connected after the list is filled, so the choice of "Live" is not counted. From here on
        // nothing may be reported: whatever comes back from a box after the header is gone has to
        // be dropped.
        connect(header, &FieldHeadS1M1::attributeChanged, this, [&reports](const QString& object) { reports << object; });
        const auto isBox = [](QWidget* modal) { return modal->inherits("MessageBoxS3M1"); };
        // Discarded as the connector does it, at once rather than at some later
        // turn of the box's event loop (when the box might look unanswered).
        const auto discard = [window](QWidget*) {
            // deleteLater() only posts an event; sending the DeferredDelete events by hand carries
            // it out here, while the box's event loop is still running further up the stack.
            window->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        QTemporaryDir dir;
        const QString chosen = dir.filePath("chosen.cvwk");
        QFile(chosen).open(QIODevice::WriteOnly);
        ModalAnswers answers;
        if (path == "menu")
            answers.thenMenuEntry("Create a new workspace from...");
        if (path == "file dialog") {
            // Two answers in turn: the first opens the file dialog from the import box, the second
            // discards the window and still picks the file. The dialog is used again after the
            // discard, so it must not be one of the window's children.
            answers.then(ModalAnswers::click("PushButtonFile"), isBox);
            answers.then(
                [discard, chosen](QWidget* dialog) {
                    discard(dialog);
                    ModalAnswers::chooseFile(chosen)(dialog);
                },
                [](QWidget* modal) { return modal->inherits("QFileDialog"); });
        } else {
            answers.then(discard, isBox);
        }
        if (path == "download button")
            child<QPushButton>(*header, "PushButtonDownload")->click();
        else if (path == "menu") // from the event loop, as a click would: the button is gone afterwards
            QMetaObject::invokeMethod(child<ToolButtonS1M2>(*header, "ToolButtonWorkspace"), "showMenu", Qt::QueuedConnection);
        else
            child<ComboBoxS1M1>(*header, "Workspace")->importWorkspace();
        // The menu path was merely queued above and starts when the event loop turns, so this
        // waits for the answers rather than checking once.
        QTRY_VERIFY(answers.allGiven());
        QVERIFY(!window);
        QCOMPARE(answers.unexpected(), 0);
        QCOMPARE(reports, QStringList());
    }

    void contactSheet()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        QList<ScreenshotItem> items;
        // The contact sheet items hold plain pointers, so the widgets stay owned here until the
        // sheet has been saved after the loop.
        std::vector<std::unique_ptr<QWidget>> keep;
        for (const QString language : { "English", "Chinese" }) {
            // Hosted as the main window hosts them, under its black style.
            auto host = std::make_unique<QWidget>();
            host->setStyleSheet("background-color: rgb(0, 0, 0);");
            host->resize(1800, 50);
            auto* full = new FieldHeadS1M1(host.get(), "FieldHead");
            full->setFont(GlobalFont::instance().getFont());
            full->settingsChanged(QString(), "Language", language);
            full->resize(1800, 50);
            host->show();
            full->setWorkspaceList({ "Live", "Studio" }, "Live");
            full->setSampleRateList({ 44100, 48000, 96000 }, 48000);
            full->setBufferSizeList({ 64, 128, 256 }, 256);
            full->setBatteryLevel(65);
            auto* menuPicture = new QLabel;
            keep.emplace_back(menuPicture);
            ModalAnswers answers;
            // The menu is there to be grabbed only while it is open, so its picture is taken
            // inside the answer, which then closes it.
            answers.then([menuPicture](QWidget* menu) {
                menuPicture->setPixmap(menu->grab());
                menuPicture->resize(menu->size());
                static_cast<QMenu*>(menu)->close();
            });
            QTest::mouseClick(child<ToolButtonS1M2>(*full, "ToolButtonWorkspace"), Qt::LeftButton);
            saveScreenshot(full, "FieldHeadS1M1-alone-" + language, 2.0);
            QTRY_VERIFY(answers.allGiven());
            auto reduced = std::make_unique<FieldHeadS1M2>(nullptr, "FieldHead");
            reduced->settingsChanged(QString(), "Language", language);
            reduced->resize(1800, 50);
            // The pointers are taken before the moves below, which leave host and reduced empty;
            // the widgets themselves do not change address.
            items << ScreenshotItem { "FieldHeadS1M1 " + language, host.get() }
                  << ScreenshotItem { "FieldHeadS1M2 " + language, reduced.get() }
                  << ScreenshotItem { "workspace menu " + language, menuPicture };
            keep.push_back(std::move(host));
            keep.push_back(std::move(reduced));
        }
        QVERIFY(!saveContactSheet(items, "FieldHead", 1).isEmpty());
    }
};

QTEST_MAIN(TestFieldHeadBar)
#include "tst_fieldheadbar.moc"
