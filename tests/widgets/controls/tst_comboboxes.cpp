/*
 * Drives the two combo box classes and their item delegate through real Qt widgets and compares
 * signals, fonts, style sheets and popup behaviour with fixed expectations. Each slot builds its
 * own boxes, so the slots share no widgets, but they do share the application: the fonts loaded at
 * the start and the global effect flags. Many checks depend on layout, which is why boxes are
 * sized and often shown and exposed before their sheet or font is read. Slots ending in _data
 * supply the rows that the slot of the same name runs once per row.
 */
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/Screenshot.h"
#include "support/Wheel.h"
#include "widgets/controls/ComboBoxS1M2.h"
#include "widgets/controls/ComboBoxS1M3.h"
#include "widgets/controls/RightAlignDelegate.h"
#include "widgets/display/StyleNumber.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Exposes the delegate's style option for a look at the alignment.
class ProbedDelegate : public RightAlignDelegate
{
public:
    using RightAlignDelegate::initStyleOption;
    using RightAlignDelegate::RightAlignDelegate;
};

} // namespace

class TestComboBoxes : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The fonts must be loaded first, because later checks
    // compare against sizes computed by GlobalFont.
    void initTestCase()
    {
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
    }

    // Filling the box moves its current index, yet that must not look like a choice. Only the
    // later move to index 0 is reported, with the object name first, then the kind of change and
    // the new text.
    void headerBoxIsSilentWhileFilled()
    {
        ComboBoxS1M2 box;
        box.setObjectName("SampleRate");
        QSignalSpy spy(&box, &ComboBoxS1M2::attributeChanged);
        box.setItems({ "44100", "48000" }, "48000");
        QCOMPARE(box.currentText(), QString("48000"));
        QCOMPARE(spy.count(), 0);
        box.setCurrentIndex(0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first(), (QList<QVariant> { "SampleRate", "ItemChanged", "44100" }));
    }

    // "512" is not among the entries, so the box shows the first one, "64", and keeps quiet even
    // when the index moves to 2. The match is exact: "128 " with its trailing space does not count
    // as found either. Once "128" is found, the next change to "64" is the first one reported.
    void headerBoxStaysSilentUntilItsCurrentEntryIsFound()
    {
        ComboBoxS1M2 box;
        box.setObjectName("BufferSize");
        QSignalSpy spy(&box, &ComboBoxS1M2::attributeChanged);
        box.setItems({ "64", "128", "256" }, "512");
        QCOMPARE(box.currentText(), QString("64"));
        box.setCurrentIndex(2);
        box.setItems({ "64", "128" }, "128 ");
        box.setCurrentIndex(0);
        QCOMPARE(spy.count(), 0);
        box.setItems({ "64", "128" }, "128");
        QCOMPARE(spy.count(), 0);
        box.setCurrentIndex(0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(2).toString(), QString("64"));
    }

    void headerBoxFitsItsFontToItsHeight()
    {
        ComboBoxS1M2 box;
        box.setFont(GlobalFont::instance().getFont());
        box.resize(120, 32);
        box.show();
        // The font and sheet are read only after the window is exposed, when the box has been
        // given its real height of 32.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.font().pointSize(), GlobalFont::instance().getSuitablePointSize(box.font(), 32));
        QVERIFY(box.styleSheet().contains("width: 16px;   height: 16px;   padding-right: 10px;"));
    }

    // A header box whose font is set before it is laid out takes its sheet
    // with the height it shows at, not first for the size it was made with.
    void headerBoxTakesItsSheetWithTheHeightItShowsAt()
    {
        QWidget page;
        auto* box = new ComboBoxS1M2(&page);
        box->setFont(GlobalFont::instance().getFont());
        // The font alone must not produce a sheet: the box has no final height yet, and a sheet
        // made now would have to be replaced after layout.
        QVERIFY(box->styleSheet().isEmpty());
        box->setGeometry(0, 0, 120, 32);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(box->styleSheet().contains("width: 16px;   height: 16px;   padding-right: 10px;"));
        QCOMPARE(box->font().pointSize(), GlobalFont::instance().getSuitablePointSize(box->font(), 32));
    }

    void noComboBoxTakesTheWheel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("header") << 2;
        QTest::newRow("settings") << 3;
    }
    // Runs once per kind, 2 for the header box and 3 for the settings box. The box starts on the
    // middle entry so that it could move in either direction.
    void noComboBoxTakesTheWheel()
    {
        QFETCH(int, kind);
        WheelCountingPage page;
        auto* layout = new QVBoxLayout(&page);
        // The cast gives both branches of the conditional a common type; without it two unrelated
        // pointer types would not compile. The layout then hands the box to the page, which
        // deletes it.
        QComboBox* box = kind == 2 ? static_cast<QComboBox*>(new ComboBoxS1M2) : new ComboBoxS1M3;
        box->addItems({ "a", "b", "c" });
        box->setCurrentIndex(1);
        layout->addWidget(box);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // One notch down and one up would cancel out in the index, so the index alone proves
        // little. The count of two on the page shows that the box let both events pass to its
        // parent.
        sendWheel(box, { 5, 5 }, -120);
        sendWheel(box, { 5, 5 }, 120);
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(page.wheels, 2);
    }

    // The line edit exists to draw the aligned text, not for typing: the box is editable only so
    // that it has one, and the field is both read-only and disabled.
    void settingsBoxShowsItsTextInADisabledField()
    {
        ComboBoxS1M3 box(nullptr, Qt::AlignHCenter | Qt::AlignVCenter);
        QVERIFY(box.isEditable());
        QVERIFY(box.lineEdit()->isReadOnly());
        QVERIFY(!box.lineEdit()->isEnabled());
        QCOMPARE(box.lineEdit()->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        QVERIFY(qobject_cast<RightAlignDelegate*>(box.itemDelegate()));
    }

    // A text wider than the field is shown whole in a smaller font; one that
    // fits keeps the box's font.
    void settingsBoxShowsALongTextWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("fits") << "128" << false;
        QTest::newRow("too wide") << "48000 Hz" << true;
    }
    void settingsBoxShowsALongTextWhole()
    {
        QFETCH(QString, text);
        QFETCH(bool, smaller);
        QWidget page;
        auto* box = new ComboBoxS1M3(&page);
        // Entry 0 is a short text, so that selecting entry 1 is a real change and going back to
        // entry 0 can show the font growing again.
        box->addItem("256", "256");
        box->addItem(text, text);
        QFont font = GlobalFont::instance().getFont();
        font.setPointSize(18);
        box->setFont(font);
        box->setGeometry(0, 0, 110, 28);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        box->setCurrentIndex(1);
        QLineEdit* edit = box->lineEdit();
        QCOMPARE(edit->text(), text);
        // The width left for text is the contents width less the text margins and 4 more pixels.
        // The text has to fit into that, not merely into the widget's outer width.
        const int room = edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() - 4;
        QVERIFY2(QFontMetrics(edit->font()).horizontalAdvance(text) <= room, qPrintable(edit->font().toString()));
        QCOMPARE(edit->font().pointSize() < 18, smaller);
        // The box's own font is left as given.
        QCOMPARE(box->font().pointSize(), 18);
        // Shrinking must not stick: back on "256", the field returns to the box's 18 points
        // instead of keeping the size used for the longer text.
        box->setCurrentIndex(0);
        QCOMPARE(edit->font().pointSize(), 18);
    }

    // The model asks for right alignment, which the base delegate would copy into the option. The
    // centred result shows that the delegate overrides what the model says.
    void delegateCentresEntries()
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), "entry");
        model.setData(model.index(0, 0), int(Qt::AlignRight), Qt::TextAlignmentRole);
        ProbedDelegate delegate;
        QStyleOptionViewItem option;
        delegate.initStyleOption(&option, model.index(0, 0));
        QCOMPARE(option.displayAlignment, Qt::AlignHCenter | Qt::AlignVCenter);
    }

    void aPressOnTheTextOpensTheListWithoutAnimation()
    {
        // Qt reports a single effect as enabled only while UI_General is on as well, so both are
        // switched on before the state is remembered.
        QApplication::setEffectEnabled(Qt::UI_General, true);
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, true);
        const bool before = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
        QVERIFY(before);
        QWidget page;
        auto* box = new ComboBoxS1M3(&page);
        box->addItems({ "Low", "High" });
        box->setGeometry(10, 10, 150, 30);
        page.resize(200, 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Starts as true so that the check for false also fails if the popup never sends a Show
        // event.
        bool animatedWhileOpening = true;
        // The effect is off exactly while the list opens, and back on after.
        struct Probe : QObject {
            bool* seen;
            explicit Probe(bool* s) : seen(s) { }
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Show)
                    *seen = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
                // Returning false lets the event go on to the popup, so the probe watches without
                // changing how the list opens.
                return false;
            }
        } probe(&animatedWhileOpening);
        // The view's window is the popup container, a separate top-level widget. The filter has to
        // be in place before the click, since the Show event comes while the list opens.
        box->view()->window()->installEventFilter(&probe);
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton, Qt::NoModifier, { 20, 15 });
        QTRY_VERIFY(box->view()->isVisible());
        QCOMPARE(animatedWhileOpening, false);
        QCOMPARE(QApplication::isEffectEnabled(Qt::UI_AnimateCombo), before);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(box->view()->window(), &press);
        // With this attribute set, Qt does not replay the press that closes a popup to the widget
        // beneath it, where it could open the list again.
        QVERIFY(box->view()->window()->testAttribute(Qt::WA_NoMouseReplay));
        box->hidePopup();
    }

    // setColor only stores the colour and the sheet stays as it was; setArrowRatio then rebuilds
    // the sheet and brings the colour in. The arrow's side is the height times the ratio, 30 * 0.5
    // = 15 pixels.
    void colourWaitsForTheNextLayout()
    {
        ComboBoxS1M3 box;
        box.resize(150, 30);
        const QString before = box.styleSheet();
        box.setColor(QColor(255, 0, 0));
        QCOMPARE(box.styleSheet(), before);
        box.setArrowRatio(0.5);
        QVERIFY(box.styleSheet().contains("color: #ff0000"));
        QVERIFY(box.styleSheet().contains("width: 15px;   height: 15px;"));
        QVERIFY(box.styleSheet().contains("width: 5px;"));
    }

    // The arrow's sheet follows the box's height: a box not yet sized takes
    // it with the size it shows at, a box already shown takes it at once.
    void arrowFollowsTheHeightTheBoxShowsAt()
    {
        QWidget page;
        auto* box = new ComboBoxS1M3(&page);
        box->setArrowRatio(0.5);
        QVERIFY(box->styleSheet().isEmpty());
        box->setGeometry(0, 0, 150, 40);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The ratio was set before the box had a size, so the sheet must use the later height: 40
        // * 0.5 = 20.
        QVERIFY(box->styleSheet().contains("width: 20px;   height: 20px;"));

        QWidget shownPage;
        auto* shown = new ComboBoxS1M3(&shownPage);
        shownPage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shownPage));
        shown->setArrowRatio(0.5);
        // This box has no fixed height, so the expected text is computed from the height it was
        // shown at, written in the same shortest number form as the sheet.
        const QString arrow = StyleNumber::shortest(shown->height() * 0.5);
        QVERIFY(shown->styleSheet().contains(QString("width: %1px;   height: %1px;").arg(arrow)));
    }

    // Skipped unless the environment variable is set, so ordinary runs write no pictures. The
    // second entry list includes Chinese text to show glyphs beyond Latin.
    void screenshot()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        QWidget page;
        page.setStyleSheet("background: #161616;");
        auto* header = new ComboBoxS1M2(&page);
        header->setFont(GlobalFont::instance().getFont());
        header->setItems({ "44100", "48000", "96000" }, "48000");
        header->setGeometry(10, 10, 120, 30);
        auto* settings = new ComboBoxS1M3(&page);
        settings->setFont(GlobalFont::instance().getFont());
        settings->addItems({ "English", "中文" });
        settings->setGeometry(10, 50, 160, 30);
        page.resize(190, 90);
        saveScreenshot(&page, "ComboBoxes");
    }
};

// Expands to a main that creates the application object and runs the slots. The moc include below
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestComboBoxes)
#include "tst_comboboxes.moc"
