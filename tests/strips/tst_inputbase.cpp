/*
 * Checks what an input strip sends, stores and shows when the user, a device report or the
 * workspace acts on it. init() makes a workspace, a strip and a recorder for a test, and
 * openStrip() then gives the strip its defaults and loads it. The recorder is attached before that
 * load, so a test about a later step first empties it with clear() or take(). Calls named user...
 * play the gestures and may send, while setGain() plays a report and sends nothing. The solo count
 * is shared with the strip by pointer, and a test changes it directly.
 */
#include "TestInputStrip.h"

#include "app/GlobalFont.h"
#include "strips/StripCorners.h"
#include "strips/StripFont.h"
#include "support/Screenshot.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/display/LineEditWidthLimit.h"

#include <QCursor>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using Triples = QList<AttributeTriple>;

// The object name is the one init() gives the strip. A triple sent under another name, such as "IN
// 1" for Hide, has to be spelled out where it is compared.
AttributeTriple in1(const QString& attribute, const QString& value)
{
    return { "Input_IN1", attribute, value };
}

// sendEvent() delivers the event before it returns, so a caller can check the effect on the next
// line. The old position (-1, -1) lies outside the widget, as when the cursor has just come in.
void hover(QWidget* widget, QEvent::Type type)
{
    const QPointF at(2, 2);
    QHoverEvent event(type, at, widget->mapToGlobal(at), QPointF(-1, -1));
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestInputBase : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mWorkspace;
    std::unique_ptr<TestInputStrip> mStrip;
    std::unique_ptr<TripleRecorder> mRecorder;
    int mSoloCount = 0;

    // A strip as the page builder and the band leave it, loaded once.
    void openStrip(bool enabled = true, bool saveNotify = false)
    {
        // All of this has to come before open(): the first load writes the default name into the
        // new group and sends according to the enable state. setEnableState() is used because,
        // unlike setEnable(), it sends nothing of its own.
        mStrip->setChannelNameDefault("IN 1");
        mStrip->setSaveNotify(saveNotify);
        mStrip->setHideable(true);
        mStrip->setEnableState(enabled);
        mWorkspace->open({ mStrip.get() });
    }

private slots:
    void init()
    {
        mWorkspace = std::make_unique<WorkspaceFixture>();
        QVERIFY(mWorkspace->isValid());
        mStrip = std::make_unique<TestInputStrip>(nullptr, "Input_IN1");
        // The test object lives through all the tests, so a count of 1 left by an earlier one
        // would put the next strip into solo mode.
        mSoloCount = 0;
        mStrip->setSoloCount(&mSoloCount);
        mRecorder = std::make_unique<TripleRecorder>(mStrip.get());
    }

    void cleanup()
    {
        // Taken down in the reverse of the order in init(), so the recorder goes before the strip
        // it listens to and the strip before its workspace.
        mRecorder.reset();
        mStrip.reset();
        mWorkspace.reset();
    }

    void nothingIsSentBeforeTheFirstLoad()
    {
        mStrip->setEnable(true);
        mStrip->userGain(30);
        QCOMPARE(mRecorder->withoutSave(), Triples {});
    }

    void newGroupWritesMarkerAndDefaultsThenSendsEveryAttributeOnce()
    {
        openStrip();
        // SOLO is stored below but not sent here. The extra parentheses keep the commas between
        // the braces from being read as further arguments of the macro.
        QCOMPARE(mRecorder->triples(), (Triples { in1("MIC", "Mic1"), in1("GAIN", "26"), in1("MUTE", "0") }));
        // The marker is a key with the group's own name inside that group.
        QCOMPARE(mWorkspace->stored("Input_IN1", "Input_IN1").toBool(), true);
        QCOMPARE(mWorkspace->stored("Input_IN1", "ChannelName").toString(), QString("IN 1"));
        QCOMPARE(mWorkspace->stored("Input_IN1", "MIC").toString(), QString("Mic1"));
        QCOMPARE(mWorkspace->stored("Input_IN1", "SOLO").toBool(), false);
        QCOMPARE(mWorkspace->stored("Input_IN1", "MUTE").toBool(), false);
        QCOMPARE(mWorkspace->stored("Input_IN1", "GAIN").toFloat(), 26.0f);
        QCOMPARE(mStrip->nameField()->text(), QString("IN 1"));
        QVERIFY(mStrip->isLoaded());
    }

    void everyLoadSendsEverythingAgain_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("file edited in place") << 0;
        QTest::newRow("working copy") << 1;
    }
    void everyLoadSendsEverythingAgain()
    {
        QFETCH(int, mode);
        mStrip->setChannelNameDefault("IN 1");
        mStrip->setEnableState(true);
        mWorkspace->open({ mStrip.get() }, mode);
        // 30.5 differs from the default 26, so the loads below show that the stored value is sent
        // and not the default.
        mStrip->userGain(30.5f);
        // A working copy keeps changes only once saved.
        mWorkspace->save();
        mRecorder->clear();
        mWorkspace->reopen();
        mWorkspace->reopen();
        // Two loads of three attributes make six triples, although no value changed between them:
        // a load does not compare with what was sent before.
        const Triples once { in1("MIC", "Mic1"), in1("GAIN", "30.5"), in1("MUTE", "0") };
        QCOMPARE(mRecorder->triples(), once + once);
    }

    void userChangeEqualToTheLastReportSendsNothing()
    {
        openStrip();
        mRecorder->clear();
        // The report of 30 is stored and also counts as the last known value, so the same 30 from
        // the user has nothing to send. 31.25 differs and goes out.
        mStrip->setGain(30);
        mStrip->userGain(30);
        QCOMPARE(mRecorder->triples(), Triples {});
        QCOMPARE(mWorkspace->stored("Input_IN1", "GAIN").toFloat(), 30.0f);
        mStrip->userGain(31.25f);
        QCOMPARE(mRecorder->triples(), Triples { in1("GAIN", "31.25") });
    }

    void disabledStripSendsGainAndMuteOnly()
    {
        openStrip();
        mRecorder->clear();
        mStrip->setEnable(false);
        QCOMPARE(mRecorder->take(), Triples { in1("MUTE", "1") });
        // The gain goes out at once even while disabled. The microphone is held back, and the mute
        // press changes nothing because the strip already sent "1" when it was disabled.
        mStrip->userGain(40);
        mStrip->userMic("Mic35");
        mStrip->userMute(true);
        QCOMPARE(mRecorder->take(), Triples { in1("GAIN", "40") });
        // Releasing MUTE here is what makes enabling send "0". GAIN is missing from that list
        // because 40 has already gone out.
        mStrip->userMute(false);
        mStrip->setEnable(true);
        QCOMPARE(mRecorder->take(), (Triples { in1("MIC", "Mic35"), in1("MUTE", "0") }));
    }

    void disablingASoloedStripTakesItsSoloOutFirst()
    {
        openStrip(true, true);
        mStrip->userSolo(true);
        // The strip is now the one soloed strip in the count. Had it stayed 0, the strip would be
        // soloed with no solo mode on.
        mSoloCount = 1;
        mRecorder->clear();
        mStrip->setEnable(false);
        QCOMPARE(mRecorder->take(), (Triples { in1("Solo", "0"), in1("Save_Enable", "0"), in1("MUTE", "1") }));
        mStrip->setEnable(true);
        QCOMPARE(mRecorder->take(), (Triples { in1("Solo", "1"), in1("Save_Enable", "1"), in1("MUTE", "0") }));
        // An unchanged state reports no solo, but still echoes and applies.
        mStrip->setEnable(true);
        QCOMPARE(mRecorder->take(), Triples { in1("Save_Enable", "1") });
    }

    void setEnableStateIsSilent()
    {
        openStrip(true, true);
        mStrip->userSolo(true);
        mRecorder->clear();
        mStrip->setEnableState(false);
        QVERIFY(!mStrip->isStripEnabled());
        QCOMPARE(mRecorder->triples(), Triples {});
    }

    void saveNotifyEchoesEveryStoredValue()
    {
        openStrip(true, true);
        // The echoes follow the order in which defaults are written, which differs from the
        // sending order: here GAIN comes after MUTE.
        QCOMPARE(mRecorder->saves(),
                 (Triples { in1("Save_ChannelName", "IN 1"), in1("Save_Enable", "1"), in1("Save_MIC", "Mic1"),
                            in1("Save_SOLO", "0"), in1("Save_MUTE", "0"), in1("Save_GAIN", "26") }));
        mRecorder->clear();
        mStrip->userSolo(true);
        mStrip->userGain(12.5f);
        // The order differs by attribute: Solo is sent before its echo, GAIN after its echo.
        QCOMPARE(mRecorder->triples(),
                 (Triples { in1("Solo", "1"), in1("Save_SOLO", "1"), in1("Save_GAIN", "12.5"), in1("GAIN", "12.5") }));
    }

    void saveNotifyOffEchoesNothing()
    {
        openStrip();
        mStrip->userSolo(true);
        mStrip->userGain(12);
        mStrip->setEnable(false);
        mStrip->nameField()->setText("Vocal");
        // setText() does not emit editingFinished(), so the test emits it to play the end of an
        // edit.
        emit mStrip->nameField()->editingFinished();
        mWorkspace->reopen();
        QCOMPARE(mRecorder->saves(), Triples {});
    }

    void emptiedNameFieldGetsTheDefaultBack()
    {
        openStrip(true, true);
        mStrip->nameField()->setText("Vocal");
        emit mStrip->nameField()->editingFinished();
        QCOMPARE(mWorkspace->stored("Input_IN1", "ChannelName").toString(), QString("Vocal"));
        mRecorder->clear();
        mStrip->nameField()->clear();
        emit mStrip->nameField()->editingFinished();
        QCOMPARE(mStrip->nameField()->text(), QString("IN 1"));
        QCOMPARE(mWorkspace->stored("Input_IN1", "ChannelName").toString(), QString("IN 1"));
        QCOMPARE(mRecorder->triples(), Triples { in1("Save_ChannelName", "IN 1") });
    }

    void longNameIsCutToTheLongestFittingPrefix()
    {
        openStrip();
        // 30000 stays below QLineEdit's default limit of 32767 characters, so it is the width and
        // not that limit which cuts the name.
        const QString name(30000, QLatin1Char('W'));
        mStrip->saveValue("ChannelName", name);
        // As an edited or imported workspace file brings it in.
        mWorkspace->reopen();
        const QString shown = mStrip->nameField()->text();
        QFont font = mStrip->nameField()->font();
        // The size of 5 points and the 6 pixels taken off the minimum width have to match what the
        // strip uses for its limit, or the checks below measure another width.
        font.setPointSize(5);
        const int width = mStrip->minimumWidth() - 6;
        QVERIFY(!shown.isEmpty());
        QVERIFY(name.startsWith(shown));
        QVERIFY(GlobalFont::instance().isTextFitWidth(font, shown, width));
        // One more character must no longer fit. Without this check a name cut much too short
        // would pass as well.
        QVERIFY(!GlobalFont::instance().isTextFitWidth(font, name.left(shown.size() + 1), width));
        QCOMPARE(LineEditWidthLimit::longestFittingPrefix(font, name, width), shown);
    }

    void closeButtonAppearsAfterTheHoverDelayAndReportsTheDefaultName()
    {
        openStrip();
        // The field's text now differs from the default name, so the "IN 1" expected at the end
        // can't have come from the field.
        mStrip->nameField()->setText("Vocal");
        mRecorder->clear();
        QPushButton* button = mStrip->closeButton()->button();
        // isHidden() is asked because the strip is never shown here: a child of an unshown parent
        // is not visible even after its own show().
        QVERIFY(button->isHidden());
        hover(mStrip->nameField(), QEvent::HoverEnter);
        QVERIFY(mStrip->closeButton()->timer().isActive());
        QCOMPARE(mStrip->closeButton()->timer().interval(), 100);
        QVERIFY(button->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!button->isHidden(), 5000);
        button->click();
        QVERIFY(button->isHidden());
        QCOMPARE(mRecorder->triples(), (Triples { { "IN 1", "Hide", "1" } }));
    }

    void closeButtonHidesOnLeaveAndOnPress()
    {
        openStrip();
        QPushButton* button = mStrip->closeButton()->button();
        hover(mStrip->nameField(), QEvent::HoverEnter);
        QTRY_VERIFY_WITH_TIMEOUT(!button->isHidden(), 5000);
        hover(button, QEvent::HoverLeave);
        // Leaving does not hide the button at once; it goes a moment later, which the next line
        // waits for.
        QVERIFY(!button->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(button->isHidden(), 5000);

        hover(mStrip->nameField(), QEvent::HoverEnter);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), mStrip->nameField()->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mStrip->nameField(), &press);
        // The button was still waiting to appear, so the stopped timer is what proves that the
        // press called it off.
        QVERIFY(!mStrip->closeButton()->timer().isActive());
        QVERIFY(button->isHidden());
    }

    void movingTheStripUnderARestingCursorStartsTheDelay()
    {
        openStrip();
        mStrip->show();
        QVERIFY(QTest::qWaitForWindowExposed(mStrip.get()));
        const QPoint overName = mStrip->nameField()->mapToGlobal(QPoint(10, 5));
        QCursor::setPos(overName);
        if (QCursor::pos() != overName)
            QSKIP("this platform does not move the cursor");
        // Whatever the cursor's arrival did, the button rests hidden.
        QCoreApplication::processEvents();
        // With the timer stopped and the button hidden, its later appearance can only come from
        // the move below, not from the cursor's arrival.
        mStrip->closeButton()->timer().stop();
        mStrip->closeButton()->button()->hide();
        mStrip->move(mStrip->pos() + QPoint(1, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!mStrip->closeButton()->button()->isHidden(), 5000);
    }

    void closeButtonIsInertUnlessEnabledAndHideable_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hideable");
        QTest::newRow("disabled") << false << true;
        QTest::newRow("not hideable") << true << false;
        QTest::newRow("neither") << false << false;
    }
    void closeButtonIsInertUnlessEnabledAndHideable()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, hideable);
        openStrip(enabled);
        mStrip->setHideable(hideable);
        hover(mStrip->nameField(), QEvent::HoverEnter);
        hover(mStrip->closeButton()->button(), QEvent::HoverEnter);
        // An idle timer right after the hover shows that no delay has begun, so the test need not
        // wait to see the button stay hidden.
        QVERIFY(!mStrip->closeButton()->timer().isActive());
        QVERIFY(mStrip->closeButton()->button()->isHidden());
    }

    void nameFieldWithItsCloseButton()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("only looked at with QUORVIX_SCREENSHOT_DIR set");
        QList<ScreenshotItem> items;
        std::vector<std::unique_ptr<TestInputStrip>> strips;
        const QStringList names { "IN 1", QString::fromUtf8("\u8f93\u51651"), "Lead vocal microphone", QString::fromUtf8("\u4e3b\u5531\u9ea6\u514b\u98ce\u901a\u9053") };
        for (const QString& name : names) {
            auto strip = std::make_unique<TestInputStrip>(nullptr, "Input_IN1");
            // A QWidget subclass needs this attribute to paint a background from a style sheet.
            // The selector names the object so that the colour does not spread to the child
            // widgets.
            strip->setAttribute(Qt::WA_StyledBackground);
            strip->setStyleSheet("QWidget#Input_IN1 { background-color: #161616; }");
            strip->setMinimumHeight(40);
            strip->resize(140, 40);
            QLineEdit* field = strip->nameField();
            field->setGeometry(0, 0, 140, 24);
            field->setAlignment(Qt::AlignCenter);
            QFont font = field->font();
            font.setPointSize(StripFont::nameFieldPointSize(font, field->height()));
            field->setFont(font);
            StripCorners::apply(nullptr, nullptr, field, StripCorners::radius(strip->width(), 0.04));
            field->setText(name);
            strip->closeButton()->placeOver(field->geometry());
            strip->closeButton()->button()->show();
            // The caption is read back from the field, so it shows the name as cut. The item holds
            // a plain pointer, which stays valid because moving the unique_ptr into the vector
            // does not move the strip.
            items.append({ field->text(), strip.get() });
            strips.push_back(std::move(strip));
        }
        QVERIFY(!saveContactSheet(items, "strip_namefield_closebutton", 2, 2.0).isEmpty());
    }
};

QTEST_MAIN(TestInputBase)
#include "tst_inputbase.moc"
