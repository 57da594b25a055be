/*
 * Drives the band editor as a user and as a program would, and checks what it stores, shows and
 * reports. A test builds an Editor, which logs both reporting signals in one list, then calls
 * setters or works a band's knob, combo box or check box. Setters have to leave that log empty,
 * while a user's edit adds the record first and then its changed fields. Columns of removed bands
 * are deleted later, so a test that counts columns flushes the deferred deletions first.
 */
#include "editors/EqualizerControllerS1M1.h"

#include "editors/EqWidgetIem.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "support/Wheel.h"
#include "widgets/controls/ComboBoxS1M3.h"
#include "widgets/controls/DialS1M5.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The editor of a headphone equaliser with everything it reports, in the
// order it was reported: "data <index> <mask>" for itemDataChanged and
// "<object> <attribute> <value>" for attributeChanged.
struct Editor
{
    // Declared ahead of the spy, because members are built in declaration order and the spy
    // connects to a finished editor.
    EqualizerControllerS1M1 editor;
    QStringList reports;
    QList<EqWidgetItemData> records;
    QSignalSpy counts { &editor, &EqualizerControllerS1M1::ItemCountChanged };

    // Builds the editor with its name set before anything can be reported, as the name becomes the
    // part before the @ in attribute reports, such as EQ_HP@3.
    explicit Editor(int bands, const QString& name = "EQ_HP")
    {
        editor.setObjectName(name);
        QObject::connect(&editor, &EqualizerControllerS1M1::itemDataChanged, &editor,
                         [this](const QString& index, const EqWidgetItemData& data) {
                             // The mask is a sum of bits, 1 for type, 2 for gain, 4 for frequency,
                             // 8 for Q and 16 for the switch, so a type change that also alters
                             // the gain logs 3.
                             reports.append(QString("data %1 %2").arg(index).arg(data.changeMask));
                             records.append(data);
                         });
        QObject::connect(&editor, &EqualizerControllerS1M1::attributeChanged, &editor,
                         [this](const QString& object, const QString& attribute, const QString& value) {
                             reports.append(object + " " + attribute + " " + value);
                         });
        editor.setItemCount(bands);
        editor.resize(900, 420);
        // Columns get their place here and not in setItemCount, so the scale factor follows both
        // the band count and the size.
        editor.setScaleFactor(1.0);
        editor.show();
        // Drops the count signal that the setup itself caused, so a test sees just those of its
        // own calls.
        counts.clear();
    }

    // Finds the columns afresh on every call and sorts them by band, so the result does not hang
    // on the order of the child objects. A column waiting for its deletion can still be among
    // them.
    QList<EqWidgetIem*> columns() const
    {
        QList<EqWidgetIem*> found = editor.findChildren<EqWidgetIem*>();
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->bandNumber() < b->bandNumber(); });
        return found;
    }
    // Bands count from 1 and the list from 0. The band must exist, since at() does not accept an
    // index outside the list.
    EqWidgetIem* column(int band) const { return columns().at(band - 1); }
    DialS1M5* knob(int band, const QString& name) const { return column(band)->findChild<DialS1M5*>(name); }
    ComboBoxS1M3* typeBox(int band) const { return column(band)->findChild<ComboBoxS1M3*>("comboBoxType"); }

    // Imitates a user's choice. QComboBox sends activated for user action and not for
    // setCurrentIndex, so the signal is emitted by hand once the index is in place.
    void choose(int band, int position) const
    {
        typeBox(band)->setCurrentIndex(position);
        emit typeBox(band)->activated(position);
    }

    QString caption(const char* name) const { return editor.findChild<QLabel*>(name)->text(); }
};

// Runs the pending deleteLater calls at once. A test function does not return to the event loop by
// itself, so without this the objects would outlive the checks.
void removeDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestEqualizerControllerS1M1 : public QObject
{
    Q_OBJECT

private slots:
    // Counts are clamped to 0 to 32, so 40 gives 32 and -1 gives 0. The start is 4 bands, which
    // makes one row a call that changes nothing.
    void itemCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::newRow("above the limit") << 40 << 32;
        QTest::newRow("the limit") << 32 << 32;
        QTest::newRow("negative") << -1 << 0;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("the current count") << 4 << 4;
        QTest::newRow("fewer") << 2 << 2;
        QTest::newRow("more") << 10 << 10;
    }

    void itemCount()
    {
        QFETCH(int, count);
        QFETCH(int, columns);
        Editor editor(4);
        editor.editor.setItemCount(count);
        QCOMPARE(editor.editor.itemCount(), columns);
        // One signal per call is expected even when the count stays at 4, and it carries the
        // clamped count, not the one asked for.
        QCOMPARE(editor.counts.size(), 1);
        QCOMPARE(editor.counts.at(0).at(0).toInt(), columns);
        QCOMPARE(editor.editor.getItemDatas().size(), columns);
        // The records match the new count at once, but the surplus columns are still child objects
        // until this runs.
        removeDeferred();
        const QList<EqWidgetIem*> shown = editor.columns();
        QCOMPARE(shown.size(), columns);
        for (int k = 1; k <= columns; ++k)
            QCOMPARE(shown.at(k - 1)->bandNumber(), k);
        // Changing the number of bands is no edit, so neither a record nor a field may be
        // reported.
        QVERIFY(editor.reports.isEmpty());
    }

    void removedColumnsGoAfterTheCurrentEvent()
    {
        Editor editor(4);
        // QPointer turns null when its object is destroyed, which lets the test watch the column
        // without touching freed memory.
        QPointer<EqWidgetIem> fourth = editor.column(4);
        editor.editor.setItemCount(3);
        QVERIFY(fourth); // still there while the current event runs
        removeDeferred();
        QVERIFY(!fourth);
    }

    void growingAddsNewBands()
    {
        Editor editor(4);
        // An empty list resets the four existing bands to off, which makes them distinguishable
        // from the bands added next, as those start switched on.
        editor.editor.setItemDatas({});
        editor.editor.setItemCount(10);
        const QList<EqWidgetItemData> datas = editor.editor.getItemDatas();
        QCOMPARE(datas.size(), 10);
        QVERIFY(!datas.at(3).enabled); // band 4 keeps its reset record
        // A new band differs from a reset one: type 0 at 1000 Hz and on, against an empty type at
        // 632 Hz and off.
        for (int band = 5; band <= 10; ++band) {
            const EqWidgetItemData& data = datas.at(band - 1);
            QCOMPARE(data.index, band);
            QCOMPARE(data.type, QString("0"));
            QCOMPARE(data.gain, 0.0f);
            QCOMPARE(data.freq, 1000.0f);
            QCOMPARE(data.q, 0.7f);
            QVERIFY(data.enabled);
            QCOMPARE(editor.column(band)->findChild<QLabel*>("labelNumber")->text(), QString::number(band));
        }
        // Placed only at the next scale factor.
        QCOMPARE(editor.column(5)->geometry().x(), 0);
        editor.editor.setScaleFactor(1.0);
        // Four columns of 54 with a gap of 4 after each come before band 5, so its left edge is at
        // 4 * 58 = 232.
        QCOMPARE(editor.column(5)->geometry().x(), 4 * (54 + 4));
    }

    // The index comes as text and counts from 1. Text that is no number, and numbers outside 1 to
    // 10, must be ignored without touching any band.
    void setItemAttribute_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<bool>("taken");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("beyond the bands") << "11" << false;
        QTest::newRow("no number") << "x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("negative") << "-1" << false;
        QTest::newRow("first") << "1" << true;
        QTest::newRow("third") << "3" << true;
        QTest::newRow("last") << "10" << true;
    }

    void setItemAttribute()
    {
        QFETCH(QString, index);
        QFETCH(bool, taken);
        Editor editor(10);
        editor.editor.setItemAttribute(index, "Freq", "1026");
        QList<float> frequencies;
        for (const EqWidgetItemData& data : editor.editor.getItemDatas())
            frequencies.append(data.freq);
        // The comparison covers all ten bands, so a value that lands in the wrong band fails as
        // well. Index 3, for example, may alter entry 2 of the list and nothing else.
        QList<float> expected(10, 1000.0f);
        if (taken) {
            expected[index.toInt() - 1] = 1026.0f;
            QCOMPARE(editor.knob(index.toInt(), "dialFreq")->value(), 1026.0f);
        }
        QCOMPARE(frequencies, expected);
        QVERIFY(editor.reports.isEmpty());
    }

    // Records go to bands by their position in the list. Bands beyond its end are reset and
    // entries beyond the last band are dropped.
    void setItemDatas()
    {
        Editor editor(4);
        EqWidgetItemData given;
        given.index = 1;
        given.type = "4";
        given.gain = -6;
        given.freq = 8148;
        given.q = 1.4552f;
        given.enabled = true;
        QList<EqWidgetItemData> list { given, given, given, given, given, given };
        // The stored index is not corrected to the position, so band 2 afterwards holds a record
        // that says 9.
        list[1].index = 9; // taken as given
        editor.editor.setItemDatas(list.mid(0, 2));
        const QList<EqWidgetItemData> datas = editor.editor.getItemDatas();
        QCOMPARE(datas.size(), 4);
        QCOMPARE(datas.at(0), given);
        QCOMPARE(datas.at(1).index, 9);
        for (int band = 3; band <= 4; ++band) {
            const EqWidgetItemData& reset = datas.at(band - 1);
            QCOMPARE(reset.index, band);
            QCOMPARE(reset.type, QString());
            QCOMPARE(reset.gain, 0.0f);
            QCOMPARE(reset.freq, 632.0f);
            QCOMPARE(reset.q, 0.7f);
            QVERIFY(!reset.enabled);
            // The reset type is empty, yet the box shows its first entry. Stored type and shown
            // type therefore differ until the user picks one.
            QCOMPARE(editor.typeBox(band)->currentText(), QString("peaking"));
            QCOMPARE(editor.knob(band, "dialGain")->value(), 0.0f);
            QCOMPARE(editor.knob(band, "dialFreq")->value(), 632.0f);
            QCOMPARE(editor.knob(band, "dialQ")->value(), 0.7f);
            QVERIFY(!editor.column(band)->findChild<QCheckBox*>()->isChecked());
        }
        QCOMPARE(editor.typeBox(1)->currentText(), QString("highshelf"));

        editor.editor.setItemDatas(list); // surplus entries are ignored
        QCOMPARE(editor.editor.getItemDatas().size(), 4);
        QVERIFY(editor.reports.isEmpty());
    }

    // Rows name a band, a coded edit and the exact log it must leave. The start values matter:
    // frequency steps from 632 to 678, Q from 0.7 to 0.68 and gain from -3 to -3.5.
    void userEditsReportTheRecordThenTheChangedFields_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("reports");
        // Before each row: reset records, band 2 peaking at -3 dB, band 10 on.
        QTest::newRow("band 3 frequency up") << 3 << "key up freq" << QStringList { "data 3 4", "EQ_HP@3 Freq 678" };
        // Lowpass has its gain set to 0, so the choice alters two fields: 1 for the type plus 2
        // for the gain gives mask 3. Had the gain been 0 already, there would be no second change.
        QTest::newRow("band 2 lowpass at -3 dB")
            << 2 << "type 1" << QStringList { "data 2 3", "EQ_HP@2 Type 1", "EQ_HP@2 Gain 0" };
        // Choosing the type already stored still reports the record, with mask 0 and no field
        // after it.
        QTest::newRow("band 2 current type again") << 2 << "type 0" << QStringList { "data 2 0" };
        // The box shows peaking beforehand too, but the record goes from an empty type to 0, which
        // counts as a change.
        QTest::newRow("band 3 from the reset type to peaking")
            << 3 << "type 0" << QStringList { "data 3 1", "EQ_HP@3 Type 0" };
        QTest::newRow("band 10 off") << 10 << "click" << QStringList { "data 10 16", "EQ_HP@10 Switch 0" };
        QTest::newRow("band 1 on") << 1 << "click" << QStringList { "data 1 16", "EQ_HP@1 Switch 1" };
        QTest::newRow("band 2 gain wheel down") << 2 << "wheel down gain" << QStringList { "data 2 2", "EQ_HP@2 Gain -3.5" };
        QTest::newRow("band 4 q key down") << 4 << "key down q" << QStringList { "data 4 8", "EQ_HP@4 Q 0.68" };
        QTest::newRow("band 4 q key down at the first entry")
            << 4 << "key down q, twice from the first" << QStringList { "data 4 8", "EQ_HP@4 Q 0.1" };
    }

    void userEditsReportTheRecordThenTheChangedFields()
    {
        QFETCH(int, band);
        QFETCH(QString, edit);
        QFETCH(QStringList, reports);
        Editor editor(10);
        // The setup goes through setters, which report nothing, so the log holds the user's edit
        // alone.
        editor.editor.setItemDatas({});
        editor.editor.setItemAttribute("2", "Type", "0");
        editor.editor.setItemAttribute("2", "Gain", "-3");
        editor.editor.setItemAttribute("10", "Switch", "1");
        if (edit == "key up freq") {
            QTest::keyClick(editor.knob(band, "dialFreq"), Qt::Key_Up);
        } else if (edit.startsWith("type ")) {
            // The position follows the five characters of "type ", so "type 1" chooses entry 1.
            editor.choose(band, edit.mid(5).toInt());
        } else if (edit == "click") {
            ModalAnswers::clickButton(editor.column(band)->findChild<QCheckBox*>());
        } else if (edit == "wheel down gain") {
            sendWheel(editor.knob(band, "dialGain"), editor.knob(band, "dialGain")->rect().center(), -120);
        } else if (edit == "key down q") {
            QTest::keyClick(editor.knob(band, "dialQ"), Qt::Key_Down);
        } else if (edit == "key down q, twice from the first") {
            // 0.104 lies just above the first entry. The first key press steps down to 0.1 and
            // reports it.
            editor.editor.setItemAttribute(QString::number(band), "Q", "0.104");
            QTest::keyClick(editor.knob(band, "dialQ"), Qt::Key_Down);
            QTest::keyClick(editor.knob(band, "dialQ"), Qt::Key_Down); // at the end of the list: no change, no report
        }
        QCOMPARE(editor.reports, reports);
        // Exactly one record per edit, even if the type and the gain changed together.
        QCOMPARE(editor.records.size(), 1);
        // The mask belongs to the report alone. If it stayed in the stored record, the next edit
        // would report old changes again.
        QCOMPARE(editor.editor.getItemDatas().at(band - 1).changeMask, quint8(0));
    }

    // Sends every field of every band whether changed or not: 4 bands with 5 fields make 20
    // reports, and no record is sent along. Band 4 starts at position 3 * 5 = 15.
    void emitAllItemAttributes()
    {
        Editor editor(4, "EQ_IN1");
        editor.editor.setItemDatas({});
        editor.editor.emitAllItemAttributes();
        QCOMPARE(editor.reports.size(), 20);
        // The type of a reset band is empty, so its line ends with the space after the word Type.
        QCOMPARE(editor.reports.mid(0, 5), (QStringList { "EQ_IN1@1 Type ", "EQ_IN1@1 Gain 0", "EQ_IN1@1 Freq 632",
                                               "EQ_IN1@1 Q 0.7", "EQ_IN1@1 Switch 0" }));
        QCOMPARE(editor.reports.at(15), QString("EQ_IN1@4 Type "));
        QCOMPARE(editor.reports.at(19), QString("EQ_IN1@4 Switch 0"));
    }

    // The object name takes its number from the stored record and not from the column, so a record
    // with index 7 in the first column reports as EQ_IN2@7. Band 2 was reset and has its own
    // number back.
    void emitAllItemAttributesUsesTheRecordsIndex()
    {
        Editor editor(2, "EQ_IN2");
        EqWidgetItemData data;
        data.index = 7;
        editor.editor.setItemDatas({ data });
        editor.editor.emitAllItemAttributes();
        QCOMPARE(editor.reports.at(0), QString("EQ_IN2@7 Type 0"));
        QCOMPARE(editor.reports.at(5), QString("EQ_IN2@2 Type "));
    }

    // An unknown language blanks the captions but leaves the type boxes as they were, hence
    // Chinese entries in the last row.
    void language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("firstType");
        QTest::newRow("English") << "English" << QStringList { "Type", "Gain", "Freq", "Q" } << "peaking";
        QTest::newRow("Chinese") << "Chinese" << QStringList { "类型", "增益", "频率", "Q值" } << "峰值";
        QTest::newRow("unknown") << "French" << QStringList { "", "", "", "" } << "峰值";
    }

    void language()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        QFETCH(QString, firstType);
        Editor editor(4);
        // Gives the rows a known start, without which the entries left by an unknown language
        // would depend on the editor's initial language.
        editor.editor.setLanguage("Chinese");
        editor.editor.setLanguage(language);
        const QStringList shown { editor.caption("labelType"), editor.caption("labelGain"),
                                  editor.caption("labelFreq"), editor.caption("labelQ") };
        QCOMPARE(shown, captions);
        for (int band = 1; band <= 4; ++band)
            QCOMPARE(editor.typeBox(band)->itemText(0), firstType);
    }

    void layout()
    {
        // Twenty columns of 58 make 1160, more than the 801 visible beside the captions, so the
        // area has something to scroll.
        Editor editor(20); // 900 x 420
        auto* area = editor.editor.findChild<QScrollArea*>();
        QCOMPARE(editor.editor.findChild<QLabel*>("labelType")->geometry(), QRect(0, 36, 99, 24));
        QCOMPARE(editor.editor.findChild<QLabel*>("labelQ")->geometry(), QRect(0, 272, 99, 93));
        // The caption column takes 99 of the 900, which leaves 801. The content height of 404 is
        // 420 less the 16 of the scroll bar's style.
        QCOMPARE(area->geometry(), QRect(99, 0, 801, 420));
        QCOMPARE(area->widget()->height(), 404);
        QCOMPARE(editor.column(2)->geometry(), QRect(58, 0, 54, 404));
        QCOMPARE(area->widget()->width(), 20 * 58);
        // The text is compared character by character, including the runs of three spaces, so
        // reformatting the style sheet breaks this check.
        QVERIFY(area->horizontalScrollBar()->styleSheet().contains(
            "QScrollBar:horizontal {   background: #2B2B2B;   height: 16px;   border-radius: 2px;"
            "   margin-bottom: 11px;   margin-left: 11px;   margin-right: 11px;}"));
        // The rule above goes on with margins after its radius, so this text can match only
        // another rule, one that ends with the radius.
        QVERIFY(area->horizontalScrollBar()->styleSheet().contains("border-radius: 2px;}"));

        editor.editor.setScaleFactor(1.5);
        // The width scales, 54 * 1.5 = 81, but the gap of 4 does not, which puts band 2 at 81 + 4
        // = 85.
        QCOMPARE(editor.column(2)->geometry(), QRect(85, 0, 81, 404));

        // A resize moves nothing but the scroll area's right edge.
        editor.editor.resize(700, 300);
        // The width follows, 700 - 99 = 601, while the height stays 420 although the editor is now
        // 300 high.
        QCOMPARE(area->geometry(), QRect(99, 0, 601, 420));
        QCOMPARE(editor.column(2)->geometry(), QRect(85, 0, 81, 404));
    }

    void screenshot()
    {
        // An empty variable counts as unset, so ordinary runs write no pictures.
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only when QUORVIX_SCREENSHOT_DIR is set");
        Editor english(10);
        english.editor.setLanguage("English");
        english.editor.setItemAttribute("2", "Type", "1");
        english.editor.setItemAttribute("3", "Gain", "-4.5");
        Editor chinese(4, "EQ_IN1");
        chinese.editor.resize(600, 420);
        // The new size takes full effect on the layout only through another scale factor call.
        chinese.editor.setScaleFactor(1.0);
        chinese.editor.setLanguage("Chinese");
        chinese.editor.setItemDatas({});
        QVERIFY(!saveContactSheet({ { "English, 10 bands", &english.editor }, { "Chinese, 4 bands", &chinese.editor } },
                                  "equalizercontroller", 1)
                     .isEmpty());
    }
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included below
// it for the test to link.
QTEST_MAIN(TestEqualizerControllerS1M1)
#include "tst_equalizercontrollers1m1.moc"
