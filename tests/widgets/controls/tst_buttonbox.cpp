/*
 * Drives a box whose "+" button unfolds a centred column of the entries on offer, and checks what
 * is shown, where it sits and what is reported. Before each test init() shows a new box with four
 * entries, none of them on offer. A test offers some, clicks the "+" and may click an entry, which
 * reports it and takes it off offer. The box folds by a timer that starts when the pointer leaves;
 * several tests call the timer's slot directly instead of waiting.
 */
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "support/Screenshot.h"
#include "widgets/controls/ButtonBoxS1M1.h"

#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// sendEvent delivers the event before it returns, so the caller can check the timer on its next
// line without a real pointer moving.
void sendPointer(QWidget* box, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(box, &event);
}

// A button drawn with the pointer over it or not.
QImage look(QPushButton* button, bool hovered)
{
    // Style sheets take :hover from this attribute when the button is painted, so setting it by
    // hand makes the picture independent of where the real pointer is.
    button->setAttribute(Qt::WA_UnderMouse, hovered);
    const QImage image = button->grab().toImage();
    button->setAttribute(Qt::WA_UnderMouse, false);
    return image;
}

} // namespace

class TestButtonBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<ButtonBoxS1M1> mBox;

    // Lists names in the fixed order given here, not by place on screen. All four entries must
    // exist, so it can't be used after setItems() has replaced them with others.
    QStringList visibleEntries() const
    {
        QStringList names;
        for (const QString name : { "IN1", "IN2", "PB", "LOOP" }) {
            if (!mBox->entryButton(name)->isHidden())
                names << name;
        }
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
    }

    void init()
    {
        mBox = std::make_unique<ButtonBoxS1M1>();
        mBox->setFont(GlobalFont::instance().getFont());
        mBox->setItems({ "IN1", "IN2", "PB", "LOOP" });
        // The sizes checked below follow from these: 90 percent of the width 120 is 108, and 25
        // percent of that 108 is 27.
        mBox->setPercents(90, 25);
        mBox->resize(120, 280);
        mBox->show();
        QVERIFY(QTest::qWaitForWindowExposed(mBox.get()));
    }

    void cleanup()
    {
        mBox.reset();
    }

    void plusWithNothingOfferedDoesNothing()
    {
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        QVERIFY(!mBox->isUnfolded());
        QVERIFY(visibleEntries().isEmpty());
    }

    void plusUnfoldsTheOfferedEntriesInAColumn()
    {
        mBox->addAvailableItem("IN1").addAvailableItem("PB").addAvailableItem("LOOP");
        QVERIFY(visibleEntries().isEmpty());
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        QVERIFY(mBox->isUnfolded());
        QCOMPARE(visibleEntries(), (QStringList { "IN1", "PB", "LOOP" }));
        // 108 wide, 27 high, 3 apart, the column centred: (280 - 6 - 81) / 2 = 96.
        QCOMPARE(mBox->entryButton("IN1")->geometry(), QRect(6, 96, 108, 27));
        // The tops lie 27 + 3 = 30 apart: 96, 126, 156. The left edge is (120 - 108) / 2 = 6.
        QCOMPARE(mBox->entryButton("PB")->geometry(), QRect(6, 126, 108, 27));
        QCOMPARE(mBox->entryButton("LOOP")->geometry(), QRect(6, 156, 108, 27));
        QCOMPARE(mBox->additionButton()->geometry(), QRect(0, 0, 120, 280));
    }

    void anEntryClickReportsTheStripAndStaysOpen()
    {
        mBox->addAvailableItem("IN2").addAvailableItem("PB");
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        QSignalSpy spy(mBox.get(), &ButtonBoxS1M1::attributeChanged);
        QTest::mouseClick(mBox->entryButton("IN2"), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first(), (QList<QVariant> { "IN2", "", "" }));
        QVERIFY(mBox->isUnfolded());
        QCOMPARE(visibleEntries(), QStringList { "PB" });
        QCOMPARE(mBox->availableCount(), 1);
        // Two entries start at (280 - 57) / 2 = 111, which puts PB at 141. With IN2 gone the
        // column is centred anew, and PB moves to (280 - 27) / 2 = 126.
        QCOMPARE(mBox->entryButton("PB")->geometry(), QRect(6, 126, 108, 27));
        QTest::mouseClick(mBox->entryButton("PB"), Qt::LeftButton);
        QVERIFY(mBox->isUnfolded());
        QVERIFY(visibleEntries().isEmpty());
        // Does what the timer running out would do, without the wait. Both entries are used up by
        // now, so the next click on the "+" must not unfold.
        mBox->in_mTimer_timeout();
        QVERIFY(!mBox->isUnfolded());
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        QVERIFY(!mBox->isUnfolded());
    }

    void anEntryOfferedTwiceCountsOnce()
    {
        mBox->addAvailableItem("PB").addAvailableItem("PB");
        QCOMPARE(mBox->availableCount(), 1);
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        // A single entry sits in the middle, as one entry should.
        QCOMPARE(mBox->entryButton("PB")->geometry(), QRect(6, 126, 108, 27));
        QTest::mouseClick(mBox->entryButton("PB"), Qt::LeftButton);
        QCOMPARE(mBox->availableCount(), 0);
        mBox->in_mTimer_timeout();
        // Nothing left on offer: the plus button no longer unfolds an empty panel.
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        QVERIFY(!mBox->isUnfolded());
    }

    void foldsOneSecondAfterThePointerLeft()
    {
        mBox->addAvailableItem("PB");
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        const QTimer* timer = &mBox->foldTimer();
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 1000);
        sendPointer(mBox.get(), QEvent::Leave);
        QVERIFY(timer->isActive());
        sendPointer(mBox.get(), QEvent::Enter);
        QVERIFY(!timer->isActive());
        QVERIFY(mBox->isUnfolded());
        sendPointer(mBox.get(), QEvent::Leave);
        // The wait runs the event loop, without which the timer couldn't fire. Ten seconds is only
        // the upper limit; it ends as soon as the box has folded.
        QTRY_VERIFY_WITH_TIMEOUT(!mBox->isUnfolded(), 10000);
        QVERIFY(visibleEntries().isEmpty());
        // Folded, the pointer no longer starts the timer.
        sendPointer(mBox.get(), QEvent::Leave);
        QVERIFY(!timer->isActive());
    }

    void offeringWhileUnfoldedShowsAtTheNextUnfold()
    {
        mBox->addAvailableItem("IN1");
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        mBox->addAvailableItem("LOOP");
        QCOMPARE(visibleEntries(), QStringList { "IN1" });
        mBox->in_mTimer_timeout();
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        QCOMPARE(visibleEntries(), (QStringList { "IN1", "LOOP" }));
    }

    void settingTheOfferedSetAtOnce()
    {
        mBox->addAvailableItem("IN1");
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        // This replaces the offer instead of adding to it: IN1 leaves the open column at once, the
        // unknown name is dropped, and the other two appear at the next unfold.
        mBox->setAvailableItems({ "IN2", "PB", "nothing" });
        QCOMPARE(mBox->availableCount(), 2);
        QVERIFY(visibleEntries().isEmpty());
        mBox->in_mTimer_timeout();
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        QCOMPARE(visibleEntries(), (QStringList { "IN2", "PB" }));
    }

    void newItemsReplaceTheOldEntries()
    {
        QPointer<QPushButton> old = mBox->entryButton("IN1");
        mBox->setItems({ "OUT" });
        // The QPointer turns null when its button is deleted. No events run in between, so
        // setItems() must delete the old button itself and not leave it to deleteLater().
        QVERIFY(old.isNull());
        QVERIFY(mBox->entryButton("OUT"));
        QCOMPARE(mBox->availableCount(), 0);
    }

    void entryFontFitsTheLongestName()
    {
        mBox->setItems({ "A", "A much longer name", "B" });
        mBox->addAvailableItem("A");
        const QFont font = mBox->entryButton("A")->font();
        // Only "A" is on offer, yet its point size must be the one that fits the longest name into
        // an entry of 108 by 27.
        QCOMPARE(font.pointSize(), GlobalFont::instance().getSuitablePointSizeInRect(
                                       GlobalFont::instance().getFont(), "A much longer name", QRect(0, 0, 108, 27)));
    }

    // The box's sheet colours the entries and the "+", as when each had a
    // sheet of its own.
    void buttonsLookAsWithSheetsOfTheirOwn()
    {
        QWidget alone;
        auto* plus = new QPushButton("+", &alone);
        plus->setStyleSheet("QPushButton {   color: rgb(161, 161, 161);   background-color: transparent;}"
                            "QPushButton:hover {   color: rgb(255, 255, 255);}");
        auto* entry = new QPushButton("IN1", &alone);
        entry->setStyleSheet("QPushButton {   color: rgb(161, 161, 161);   background-color: transparent;}"
                             "QPushButton:hover {   color: rgb(67, 207, 124);}");
        // Font and size are copied so that only the styling can differ. A failed check returns
        // from this lambda alone, so the test function carries on with its later comparisons.
        const auto compare = [](QPushButton* inBox, QPushButton* own) {
            QVERIFY(inBox->isVisible());
            own->setFont(inBox->font());
            own->resize(inBox->size());
            for (bool hovered : { false, true })
                QCOMPARE(look(inBox, hovered), look(own, hovered));
        };
        compare(mBox->additionButton(), plus);
        mBox->addAvailableItem("IN1").addAvailableItem("PB");
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        // Entries are hidden until the box unfolds, so this comparison has to come after the
        // click.
        compare(mBox->entryButton("IN1"), entry);
        QVERIFY(mBox->entryButton("IN1")->styleSheet().isEmpty());
        QVERIFY(mBox->additionButton()->styleSheet().isEmpty());
    }

    // The frame's rounded box comes from the box's sheet as from its own.
    void frameLooksAsWithASheetOfItsOwn()
    {
        auto* frame = mBox->findChild<QFrame*>("frame");
        QVERIFY(frame);
        QVERIFY(frame->styleSheet().isEmpty());
        // Taken before the frame gets its own sheet, so that the second picture would show any
        // difference that sheet makes.
        const QImage fromBox = mBox->grab().toImage();
        frame->setStyleSheet("QFrame {   background-color: #161616;   border-radius: 8px;}");
        QCOMPARE(mBox->grab().toImage(), fromBox);
    }

    void screenshot()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only on request");
        // A second box stays folded so that one sheet can hold both states.
        ButtonBoxS1M1 folded;
        folded.setFont(GlobalFont::instance().getFont());
        folded.resize(120, 280);
        mBox->addAvailableItem("IN1").addAvailableItem("PB").addAvailableItem("LOOP");
        QTest::mouseClick(mBox->additionButton(), Qt::LeftButton);
        saveContactSheet({ { "folded", &folded }, { "unfolded", mBox.get() } }, "ButtonBoxS1M1");
    }
};

QTEST_MAIN(TestButtonBox)
#include "tst_buttonbox.moc"
