/*
 * Tests the whole equaliser panel: band editor, curve chart, toggle row and import and export
 * menu. Changes enter through setters, simulated input or menu runs scripted with ModalAnswers,
 * and come out as chart points, visible series and a log of signals. Drawn curves are compared
 * with those of a separate EqualizerTool given the same bands. Setters of band values do not
 * redraw, so updateAllItems has to follow them, and sizes and fonts are worked out in
 * setScaleFactor, so it is called after a resize.
 */
#include "editors/EqualizerPanelS1M1.h"

#include "BandRecord.h"
#include "dsp/EqualizerTool.h"
#include "editors/EqWidgetIem.h"
#include "editors/EqualizerControllerS1M1.h"
#include "support/ModalAnswers.h"
#include "support/Screenshot.h"
#include "widgets/controls/ComboBoxS1M3.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/display/Chart.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSplineSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

using Points = QList<QPointF>;

// A headphone equaliser's panel as its window sets it up, with everything it
// reports in order: "<object> <attribute> <value>", "data <index> <mask>",
// "all" and "pregain <dB>".
struct Panel
{
    EqualizerPanelS1M1 panel;
    QStringList reports;

    // Follows an order the checks rely on: name, bands and language first, then the window on
    // screen, then the scale factor. The connections come last, so the log starts empty whatever
    // the setup reports.
    explicit Panel(int bands = 10, const QString& language = "English")
    {
        // The name goes on to the band editor inside, where layoutBySize finds it under EQ_HP, and
        // it is the prefix of the reports.
        panel.setName("EQ_HP");
        panel.setItemCount(bands);
        panel.setLanguage(language);
        panel.show();
        // Waits for the real window, because the scale factor call below lays out by the size the
        // panel has at that moment.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.setScaleFactor(1.5);
        // Three signals share one list with the two below, so a test can check the order between
        // different signals and not just their number.
        QObject::connect(&panel, &EqualizerPanelS1M1::attributeChanged, &panel,
                         [this](const QString& o, const QString& a, const QString& v) { reports.append(o + " " + a + " " + v); });
        QObject::connect(&panel, &EqualizerPanelS1M1::itemDataChanged, &panel,
                         [this](const QString& index, const EqWidgetItemData& data) {
                             reports.append(QString("data %1 %2").arg(index).arg(data.changeMask));
                         });
        QObject::connect(&panel, &EqualizerPanelS1M1::allItemDatasChanged, &panel, [this] { reports.append("all"); });
        QObject::connect(&panel, &EqualizerPanelS1M1::importPreGain, &panel,
                         [this](double dB) { reports.append(QString("pregain %1").arg(dB)); });
    }

    Chart* chart() const { return panel.findChild<Chart*>("widgetChart"); }
    // Null if the chart has no series of that name, which some tests ask for. The two helpers
    // below dereference the result and need an existing name.
    QSplineSeries* series(const QString& name) const { return chart()->splineSeries(name); }
    Points points(const QString& name) const { return series(name)->points(); }
    bool shown(const QString& name) const { return series(name)->isVisible(); }
    QPushButton* toggle(const QString& name) const { return panel.findChild<QPushButton*>(name); }
    QToolButton* toolButton() const { return panel.findChild<QToolButton*>("widgetToolButton"); }
    QMenu* menu() const { return toolButton()->menu(); }
    QAction* action(const QString& text) const
    {
        for (QAction* action : panel.findChildren<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
    // Searches by band number, not by position among the children. The result is null for a band
    // without a column, and knob() does not check for that.
    EqWidgetIem* column(int band) const
    {
        for (EqWidgetIem* column : panel.findChildren<EqWidgetIem*>()) {
            if (column->bandNumber() == band)
                return column;
        }
        return nullptr;
    }
    DialS1M5* knob(int band, const QString& name) const { return column(band)->findChild<DialS1M5*>(name); }

    // Every band on at a setting of its own.
    void setBands(const QList<EqWidgetItemData>& datas)
    {
        // Stores the records without drawing anything; the next call recomputes the curves from
        // them.
        panel.setItemDatas(datas);
        panel.updateAllItems();
    }

    // Opens the tool button's menu as a press does and lets the answers act.
    void runMenu(ModalAnswers& answers) const
    {
        QTest::mouseClick(toolButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answers.allGiven(), 10000);
        // An answer can be given while its menu or dialog is still closing. Waiting until none is
        // left lets a test run the menu again straight away.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget() && !QApplication::activeModalWidget(), 10000);
        // A popup or dialog that no answer was meant for counts as a failure, such as an unplanned
        // message box.
        QCOMPARE(answers.unexpected(), 0);
    }
};

// Translates a band record for the tool. The band's number becomes the name under which its curve
// is later fetched, and an empty type turns into 0, the same as peaking.
EqualizerTool::FilterParameter filter(const EqWidgetItemData& data)
{
    EqualizerTool::FilterParameter parameter;
    parameter.name = QString::number(data.index);
    parameter.enabled = data.enabled;
    parameter.type = data.type.toInt();
    parameter.fc = data.freq;
    parameter.gain = data.gain;
    parameter.q = data.q;
    return parameter;
}

// The curves of a tool of its own given the same bands: what the panel must draw.
Points reference(const QList<EqWidgetItemData>& bands, const QString& curve, double preamp = 0.0)
{
    // The arguments must give the same x values as the panel's own curves, because sameCurve
    // compares these exactly.
    EqualizerTool tool(20, 22000, 676, false);
    QList<EqualizerTool::FilterParameter> parameters;
    for (const EqWidgetItemData& data : bands)
        parameters.append(filter(data));
    tool.setBandData(parameters, 48000);
    tool.setPreamp(preamp);
    // Copies the points out, as the tool that holds them is destroyed on return.
    return *tool.getCurve(curve);
}

// The x values must be identical and the y values agree within 1e-9, which absorbs rounding from a
// different order of summing.
bool sameCurve(const Points& actual, const Points& expected)
{
    // Empty curves never count as equal, otherwise two curves that were not computed would pass.
    if (actual.size() != expected.size() || actual.isEmpty())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (actual.at(i).x() != expected.at(i).x() || std::abs(actual.at(i).y() - expected.at(i).y()) > 1e-9)
            return false;
    }
    return true;
}

// Tells whether a curve lies at one level throughout. The check for points comes first because
// all_of is true for an empty range, and a y that is not a number fails the comparison.
bool flatAt(const Points& points, double level)
{
    return !points.isEmpty()
        && std::all_of(points.begin(), points.end(), [&](const QPointF& p) { return std::abs(p.y() - level) < 1e-9; });
}

// Returns the path, or an empty string if the file could not be opened or written in full. The
// file is closed on return, so the panel can read it at once.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

// Rises by 4 dB per step from -6 to 6, so an imported curve is easily told from a flat one: its
// first point is below -5 and its last above 5.
const QByteArray kRisingCurve = "fre(Hz),raw(dB)\n20,-6\n200,-2\n2000,2\n22000,6\n";

} // namespace

class TestEqualizerPanelS1M1 : public QObject
{
    Q_OBJECT

private slots:
    // State before any name, band count or language is set: no series and no records, but toggles
    // and menu in place.
    void constructedBare()
    {
        EqualizerPanelS1M1 panel;
        QCOMPARE(panel.objectName(), QString("EqualizerPanelS1M1"));
        auto* chart = panel.findChild<Chart*>("widgetChart");
        QVERIFY(chart->chart()->series().isEmpty());
        QCOMPARE(panel.getItemDatas().size(), 0);
        // Object names stay fixed while texts follow the language, so code and tests look the
        // toggles up by the first list.
        const QStringList names { "Target", "Source", "Each Filter", "Combined", "Filtered", "Compensated" };
        const QStringList texts { "Target", "Source FR", "Each Filter", "Combined Filter", "Filtered FR", "Compensated" };
        for (int k = 0; k < names.size(); ++k) {
            auto* toggle = panel.findChild<QPushButton*>(names.at(k));
            QVERIFY2(toggle, qPrintable(names.at(k)));
            QCOMPARE(toggle->text(), texts.at(k));
            // The first five start checked, the last one, Compensated, does not.
            QCOMPARE(toggle->isChecked(), k < 5);
        }
        auto* tool = panel.findChild<QToolButton*>("widgetToolButton");
        QCOMPARE(tool->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(tool->menu()->parent(), static_cast<QObject*>(&panel));
        QVERIFY(panel.findChild<QPushButton*>("pushButtonHead")->styleSheet().contains(":/Icon/pullUp.png"));
    }

    // Four bands plus Target, Source, Combined and Filtered make 8 series, and a second call with
    // the same count may not add more.
    void seriesAreCreatedOnceWithTheirColours()
    {
        Panel panel(4);
        panel.panel.setItemCount(4);
        QList<QAbstractSeries*> all = panel.chart()->chart()->series();
        QCOMPARE(all.size(), 8);
        QVERIFY(!panel.series("5"));
        // Bands below the measured and summed curves.
        QStringList order;
        for (QAbstractSeries* series : all)
            order.append(series->name());
        QCOMPARE(panel.series("Target")->pen().color(), QColor(255, 255, 255));
        QCOMPARE(panel.series("Source")->pen().color(), QColor(255, 70, 70));
        QCOMPARE(panel.series("Combined")->pen().color(), QColor(255, 98, 0));
        QCOMPARE(panel.series("Filtered")->pen().color(), QColor(89, 201, 195));
        QCOMPARE(panel.series("Filtered")->pen().style(), Qt::SolidLine);
        QCOMPARE(panel.series("2")->pen().style(), Qt::DashLine);
        QCOMPARE(panel.series("2")->pen().widthF(), 2.0);
        // Later series are painted over earlier ones, so positions 0 to 3 belong to the bands and
        // 4 to 7 to the other curves.
        QCOMPARE(all.indexOf(panel.series("Target")), 4);
        QCOMPARE(all.indexOf(panel.series("Filtered")), 7);

        // Growing: new bands, still below; the summed curves keep their state.
        panel.panel.setStateCombined(false);
        panel.panel.updateAllItems();
        const Points combined = panel.points("Combined");
        panel.panel.setItemCount(6);
        all = panel.chart()->chart()->series();
        QCOMPARE(all.size(), 10);
        // Bands 5 and 6 take positions 4 and 5, which pushes Target to 6 and Filtered to 9. Merely
        // appending the new bands would paint them over the summed curves.
        QCOMPARE(all.indexOf(panel.series("6")), 5);
        QCOMPARE(all.indexOf(panel.series("Target")), 6);
        QCOMPARE(all.indexOf(panel.series("Filtered")), 9);
        QVERIFY(!panel.shown("Combined"));
        QVERIFY(panel.shown("Filtered"));
        QCOMPARE(panel.points("Combined"), combined);
        // Both axes must be attached still, since a series without them is not drawn to the
        // chart's scale.
        QCOMPARE(panel.series("Combined")->attachedAxes().size(), 2);

        // Shrinking keeps the series of the bands that went.
        panel.panel.setItemCount(2);
        // A series outlives its band, so the number of series does not tell the number of bands.
        QVERIFY(panel.series("6"));
    }

    // Hues go round in 12 steps, (band - 1) % 12 / 12. Band 5 gives 4/12, band 13 is back at 0,
    // and band 32 gives 31 % 12 = 7, hence 7/12.
    void bandColours_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<double>("hue");
        QTest::newRow("1 red") << 1 << 0.0;
        QTest::newRow("5 green") << 5 << 1.0 / 3;
        QTest::newRow("9 blue") << 9 << 2.0 / 3;
        QTest::newRow("13 red again") << 13 << 0.0;
        QTest::newRow("32") << 32 << 7.0 / 12;
    }

    void bandColours()
    {
        QFETCH(int, band);
        QFETCH(double, hue);
        Panel panel(32);
        const QColor colour = panel.series(QString::number(band))->pen().color();
        QVERIFY(colour.isValid());
        QCOMPARE(colour, QColor::fromHslF(float(hue), 0.5f, 0.5f, 1.0f));
        QCOMPARE(colour, EqualizerPanelS1M1::bandColour(band));
        // Checks the actual channels too. At saturation and lightness 0.5 the strongest channel is
        // 0.75 of 255, about 191, and the weakest about 64, so 150 and 100 separate them clearly.
        if (band == 1)
            QVERIFY(colour.red() > 150 && colour.green() < 100 && colour.blue() < 100);
        if (band == 5)
            QVERIFY(colour.green() > 150 && colour.red() < 100 && colour.blue() < 100);
        if (band == 9)
            QVERIFY(colour.blue() > 150 && colour.red() < 100 && colour.green() < 100);
    }

    // By the time an edit is reported, its curve must be on the chart, so a receiver that reads
    // the chart sees the new state.
    void bandEditDrawsTheBandThenReportsIt()
    {
        Panel panel(10);
        const QList<EqWidgetItemData> bands { bandRecord(1, "0", 3, 100, 1, true), bandRecord(2, "3", -4, 300, 0.707f, true),
            bandRecord(3, "0", 6, 632, 2, true) };
        panel.setBands(bands);
        // Filled inside the signal, which freezes what was drawn at that moment. Reading the
        // points afterwards could not show the order.
        Points drawnAtReport;
        QObject::connect(&panel.panel, &EqualizerPanelS1M1::itemDataChanged, &panel.panel,
                         [&] { drawnAtReport = panel.points("3"); });
        // One key press moves the frequency from 632 to the next step, 678.
        QTest::keyClick(panel.knob(3, "dialFreq"), Qt::Key_Up);

        QCOMPARE(panel.reports, (QStringList { "data 3 4", "EQ_HP@3 Freq 678" }));
        QList<EqWidgetItemData> edited = bands;
        edited[2].freq = 678;
        const QList<EqWidgetItemData> all = panel.panel.getItemDatas();
        // The reference gets band 3 alone, since a band's own curve does not depend on the others.
        QVERIFY(sameCurve(drawnAtReport, reference(edited.mid(2, 1), "3")));
        QVERIFY(sameCurve(panel.points("Combined"), reference(all, "Combined")));
        // The tool's name for the uncompensated sum is FilteredRaw, while the panel draws it in
        // the series Filtered.
        QVERIFY(sameCurve(panel.points("Filtered"), reference(all, "FilteredRaw")));
        QVERIFY(panel.shown("3"));
    }

    // A band's curve is visible only when the toggle and the band itself are both on. Band 2 is
    // off and band 4 was reset to off, so turning the toggle back on must bring back 1 and 3 only.
    void eachToggle()
    {
        Panel panel(4);
        panel.setBands({ bandRecord(1, "0", 3, 100, 1, true), bandRecord(2, "0", -3, 1000, 1, false), bandRecord(3, "0", 2, 5000, 1, true) });
        QCOMPARE(QList<bool>({ panel.shown("1"), panel.shown("2"), panel.shown("3"), panel.shown("4") }),
                 QList<bool>({ true, false, true, false }));
        ModalAnswers::clickButton(panel.toggle("Each Filter"));
        QCOMPARE(QList<bool>({ panel.shown("1"), panel.shown("2"), panel.shown("3"), panel.shown("4") }),
                 QList<bool>({ false, false, false, false }));
        QCOMPARE(panel.reports, QStringList { "EQ_HP StateEachFilter 0" });
        ModalAnswers::clickButton(panel.toggle("Each Filter"));
        QCOMPARE(QList<bool>({ panel.shown("1"), panel.shown("2"), panel.shown("3"), panel.shown("4") }),
                 QList<bool>({ true, false, true, false }));
        // A band that is off stays hidden while it is edited.
        QTest::keyClick(panel.knob(2, "dialGain"), Qt::Key_Up);
        QVERIFY(!panel.shown("2"));
        // A band that is off contributes nothing, so its points stay at 0 dB although its gain has
        // just been edited.
        QVERIFY(flatAt(panel.points("2"), 0.0));
    }

    // The report uses a name of its own, the toggle's name with State in front.
    void curveToggles_data()
    {
        QTest::addColumn<QString>("toggle");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("Target") << "Target" << "StateTarget";
        QTest::newRow("Source") << "Source" << "StateSource";
        QTest::newRow("Combined") << "Combined" << "StateCombined";
        QTest::newRow("Filtered") << "Filtered" << "StateFiltered";
    }

    void curveToggles()
    {
        QFETCH(QString, toggle);
        QFETCH(QString, attribute);
        Panel panel(4);
        // Maps the toggle's name to its setter, so one body serves the four rows.
        const auto setState = [&](bool checked) {
            if (toggle == "Target")
                panel.panel.setStateTarget(checked);
            else if (toggle == "Source")
                panel.panel.setStateSource(checked);
            else if (toggle == "Combined")
                panel.panel.setStateCombined(checked);
            else
                panel.panel.setStateFiltered(checked);
        };
        setState(false);
        QVERIFY(!panel.shown(toggle));
        QVERIFY(!panel.toggle(toggle)->isChecked());
        setState(true);
        QVERIFY(panel.shown(toggle));
        // The setters moved the curve and the button without a report. Otherwise restoring saved
        // settings would look like user input.
        QVERIFY(panel.reports.isEmpty());

        // A click does the same to the curve as the setter, and reports 0 or 1 in addition.
        ModalAnswers::clickButton(panel.toggle(toggle));
        QVERIFY(!panel.shown(toggle));
        ModalAnswers::clickButton(panel.toggle(toggle));
        QVERIFY(panel.shown(toggle));
        QCOMPARE(panel.reports, (QStringList { "EQ_HP " + attribute + " 0", "EQ_HP " + attribute + " 1" }));
    }

    // The button's text names the mode now shown, raw or compensated, so it depends on both the
    // state and the language and is checked after changes in either order.
    void compensationToggle()
    {
        QTemporaryDir dir;
        Panel panel(4, "Chinese");
        // A target that is not flat is needed, as compensation would make no visible difference to
        // a flat one.
        QVERIFY(!panel.panel.importTarget(writeFile(dir, "target.csv", kRisingCurve)).isEmpty());
        QVERIFY(!flatAt(panel.points("Target"), 0.0));
        QCOMPARE(panel.toggle("Compensated")->text(), QString("原始"));

        ModalAnswers::clickButton(panel.toggle("Compensated"));
        QCOMPARE(panel.toggle("Compensated")->text(), QString("补偿"));
        QCOMPARE(panel.reports, QStringList { "EQ_HP FilteredType 1" });
        // With compensation the target becomes the zero line, and switching back restores its own
        // shape.
        QVERIFY(flatAt(panel.points("Target"), 0.0));
        ModalAnswers::clickButton(panel.toggle("Compensated"));
        QCOMPARE(panel.toggle("Compensated")->text(), QString("原始"));
        QVERIFY(!flatAt(panel.points("Target"), 0.0));

        panel.panel.setFilteredType(true);
        // Two reports stem from the two clicks; the setter just above added none.
        QCOMPARE(panel.reports.size(), 2);
        panel.panel.setLanguage("English");
        QCOMPARE(panel.toggle("Compensated")->text(), QString("Compensated"));
        panel.panel.setFilteredType(false);
        QCOMPARE(panel.toggle("Compensated")->text(), QString("Raw"));
        panel.panel.setLanguage("Chinese");
        QCOMPARE(panel.toggle("Compensated")->text(), QString("原始"));
        // Sets the language again while compensated, because translating the button must not put
        // the raw text back.
        panel.panel.setFilteredType(true);
        panel.panel.setLanguage("Chinese");
        QCOMPARE(panel.toggle("Compensated")->text(), QString("补偿"));
    }

    // Menu texts are listed in menu order: a submenu's title, then its entries. An unknown
    // language leaves all 6 toggles and 7 menu texts blank.
    void language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("toggles");
        QTest::addColumn<QStringList>("menus");
        QTest::newRow("English") << "English"
                                 << QStringList { "Target", "Source FR", "Each", "Combined", "Filtered FR", "Raw" }
                                 << QStringList { "Import", "Target", "Source FR", "Import Filters", "Export",
                                                  "Export Filters", "Export Filters Curve" };
        QTest::newRow("Chinese") << "Chinese"
                                 << QStringList { "目标", "源频响", "每个滤波", "合并滤波", "滤波后频响", "原始" }
                                 << QStringList { "导入", "目标", "源频响", "导入滤波器", "导出", "导出滤波器",
                                                  "导出滤波器曲线" };
        QTest::newRow("unknown") << "French" << QStringList(6, QString()) << QStringList(7, QString());
    }

    void language()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, toggles);
        QFETCH(QStringList, menus);
        Panel panel(4, language);
        QStringList shownToggles;
        // Looks the buttons up by object name, which works even in the row where their texts are
        // empty.
        for (const char* name : { "Target", "Source", "Each Filter", "Combined", "Filtered", "Compensated" })
            shownToggles.append(panel.toggle(name)->text());
        QCOMPARE(shownToggles, toggles);
        QStringList shownMenus;
        for (QAction* entry : panel.menu()->actions()) {
            // The top entries are submenus, so the title is read from the menu behind the action.
            shownMenus.append(entry->menu()->title());
            for (QAction* inner : entry->menu()->actions())
                shownMenus.append(inner->text());
        }
        QCOMPARE(shownMenus, menus);
        // A caption of the band editor shows that the panel passes the language on to it.
        if (language == "Chinese")
            QCOMPARE(panel.panel.findChild<QLabel*>("labelType")->text(), QString("类型"));
    }

    void cancelledImportChangesNothing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("Target") << "Target";
        QTest::newRow("Source FR") << "Source FR";
        QTest::newRow("Import Filters") << "Import Filters";
    }

    void cancelledImportChangesNothing()
    {
        QFETCH(QString, entry);
        Panel panel(4);
        panel.setBands({ bandRecord(1, "0", 3, 100, 1, true) });
        const QList<EqWidgetItemData> before = panel.panel.getItemDatas();
        const Points target = panel.points("Target");
        const Points filtered = panel.points("Filtered");
        ModalAnswers answers;
        // An empty path stands for closing the dialog without a choice.
        answers.thenMenuEntry("Import").thenMenuEntry(entry).then(ModalAnswers::chooseFile(QString()));
        panel.runMenu(answers);
        // Makes sure a file dialog did appear. Without this the test would also pass if the menu
        // entry did nothing.
        QCOMPARE(answers.answeredClasses().last(), QString("QFileDialog"));
        QVERIFY(panel.reports.isEmpty());
        QCOMPARE(panel.points("Target"), target);
        QCOMPARE(panel.points("Filtered"), filtered);
        QCOMPARE(panel.panel.getItemDatas(), before);
    }

    // Entry text, reported attribute and series name differ for the same curve, so the rows spell
    // out all three.
    void importCurvesFromTheMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("series");
        QTest::newRow("Target") << "Target" << "TargetFile" << "Target";
        QTest::newRow("Source FR") << "Source FR" << "SourceFile" << "Source";
    }

    void importCurvesFromTheMenu()
    {
        QFETCH(QString, entry);
        QFETCH(QString, attribute);
        QFETCH(QString, series);
        QTemporaryDir dir;
        const QString path = writeFile(dir, "curve.csv", kRisingCurve);
        Panel panel(4);
        // Draws the curves once before the import, so the import has to replace points that are
        // already there.
        panel.panel.updateAllItems();
        ModalAnswers answers;
        answers.thenMenuEntry("Import").thenMenuEntry(entry).then(ModalAnswers::chooseFile(path));
        panel.runMenu(answers);
        // The report carries the full path of the chosen file and not its contents.
        QCOMPARE(panel.reports, QStringList { "EQ_HP " + attribute + " " + path });
        const Points points = panel.points(series);
        QVERIFY(points.first().y() < -5 && points.last().y() > 5);
        if (series == "Source")
            QCOMPARE(panel.points("Filtered"), points); // every band is flat
    }

    // Given a path, the import opens no dialog and sends no report. It returns the path on success
    // and an empty string when the file cannot be read.
    void importTargetWithAPathAsksNothingAndReportsNothing()
    {
        QTemporaryDir dir;
        Panel panel(4);
        // Has no answers queued and is there to count: any dialog that opened would show up in the
        // sum checked below.
        ModalAnswers answers;
        const QString path = writeFile(dir, "target.csv", kRisingCurve);
        QCOMPARE(panel.panel.importTarget(path), path);
        QCOMPARE(panel.panel.importSource(dir.filePath("missing.csv")), QString());
        QCOMPARE(answers.given() + answers.unexpected(), 0);
        QVERIFY(panel.reports.isEmpty());
        QVERIFY(panel.points("Target").first().y() < -5);
        // The failed import must leave the source curve as it was, flat at 0 dB.
        QVERIFY(flatAt(panel.points("Source"), 0.0));
    }

    // The fields of a line are band, switch, type, frequency, gain and Q. The lines come out of
    // order on purpose, so they have to be assigned by band number; band 7 does not exist here and
    // is skipped.
    void importFilters()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "filters.txt",
                                       "EQFilterParameters\n"
                                       "3,1,4,8000,5,0.5\n"
                                       "1,1,0,100,-6,2\n"
                                       "2,0,2,300,0,0.707\n"
                                       "7,1,0,1000,9,1\n"
                                       "PreGain,-4.5\n");
        Panel panel(4);
        // Four bands with values unlike those of the file, so a band the import failed to touch
        // would be noticed.
        panel.setBands({ bandRecord(1, "0", 3, 200, 1, true), bandRecord(2, "0", 3, 400, 1, true), bandRecord(3, "0", 3, 600, 1, true),
                         bandRecord(4, "0", 3, 800, 1, true) });
        ModalAnswers answers;
        answers.thenMenuEntry("Import").thenMenuEntry("Import Filters").then(ModalAnswers::chooseFile(path));
        panel.runMenu(answers);

        // One report covers all bands instead of one per field, and the pre-gain follows it.
        QCOMPARE(panel.reports, (QStringList { "all", "pregain -4.5" }));
        // Band 4 has no line in the file, so it does not keep its 800 Hz but is reset to 632 Hz
        // and off.
        const QList<EqWidgetItemData> expected { bandRecord(1, "0", -6, 100, 2, true), bandRecord(2, "2", 0, 300, 0.707f, false),
            bandRecord(3, "4", 5, 8000, 0.5f, true), bandRecord(4, "0", 0, 632, 0.707f, false) };
        const QList<EqWidgetItemData> datas = panel.panel.getItemDatas();
        QCOMPARE(datas, expected);
        for (int k = 0; k < 4; ++k) {
            // Index and mask are checked by themselves, so the result does not rest on what the
            // comparison of records covers.
            QCOMPARE(datas.at(k).index, k + 1);
            QCOMPARE(datas.at(k).changeMask, quint8(0));
        }
        QCOMPARE(panel.column(3)->findChild<ComboBoxS1M3*>()->currentIndex(), 4);
        QVERIFY(sameCurve(panel.points("3"), reference(expected.mid(2, 1), "3")));
        // The summed curve includes the imported pre-gain, so the reference needs -4.5 as well.
        QVERIFY(sameCurve(panel.points("Combined"), reference(expected, "Combined", -4.5)));
        QCOMPARE(QList<bool>({ panel.shown("1"), panel.shown("2"), panel.shown("3"), panel.shown("4") }),
                 QList<bool>({ true, false, true, false }));
    }

    // Exports the bands as text and their summed effect as a curve. Neither export, nor the
    // pre-gain setter before them, may report a change.
    void exportsFromTheMenu()
    {
        QTemporaryDir dir;
        Panel panel(2);
        panel.setBands({ bandRecord(1, "3", 2.5f, 120, 0.707f, true), bandRecord(2, "1", 0, 9000, 0.707f, false) });
        panel.panel.setPreGain(-2);
        const QString filters = dir.filePath("filters.txt");
        const QString curve = dir.filePath("curve.csv");
        ModalAnswers answers;
        answers.thenMenuEntry("Export").thenMenuEntry("Export Filters").then(ModalAnswers::chooseFile(filters));
        panel.runMenu(answers);
        // The same object takes new answers once the first run has used up its own, which runMenu
        // has waited for.
        answers.thenMenuEntry("Export").thenMenuEntry("Export Filters Curve").then(ModalAnswers::chooseFile(curve));
        panel.runMenu(answers);

        QFile filterFile(filters);
        QVERIFY(filterFile.open(QIODevice::ReadOnly));
        // Type 3 is written as LSC and type 1 as LP. A band that is off is still listed, marked
        // OFF, so the file keeps every band.
        QCOMPARE(QString(filterFile.readAll()), QString("Preamp: -2 dB\n"
                                                        "Filter 1: ON LSC Fc 120 Hz Gain 2.5 dB Q 0.707\n"
                                                        "Filter 2: OFF LP Fc 9000 Hz Gain 0 dB Q 0.707\n"));
        QFile curveFile(curve);
        QVERIFY(curveFile.open(QIODevice::ReadOnly));
        // The first line matches that of kRisingCurve, the format the curve imports read.
        QCOMPARE(curveFile.readLine(), QByteArray("fre(Hz),raw(dB)\n"));
        QVERIFY(panel.reports.isEmpty());
    }

    // The main window, with its equaliser panels, is discarded when the
    // device goes away, which may happen while a file dialog of the menu is
    // open: the chosen file is then left alone.
    void discardedWhileAFileDialogIsOpen_data()
    {
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QString>("entry");
        QTest::newRow("Target") << "Import" << "Target";
        QTest::newRow("Source FR") << "Import" << "Source FR";
        QTest::newRow("Import Filters") << "Import" << "Import Filters";
        QTest::newRow("Export Filters") << "Export" << "Export Filters";
        QTest::newRow("Export Filters Curve") << "Export" << "Export Filters Curve";
    }
    void discardedWhileAFileDialogIsOpen()
    {
        QFETCH(QString, submenu);
        QFETCH(QString, entry);
        QTemporaryDir dir;
        const bool imports = submenu == "Import";
        // An import needs an existing file. For an export the path is left unused, so that a file
        // found there afterwards would have been written by the panel.
        const QString path = imports ? writeFile(dir, "chosen.csv", kRisingCurve) : dir.filePath("chosen.csv");
        // On the heap, as the panel is deleted in mid-test, which the Panel helper's member could
        // not survive. QPointer tells when it is gone.
        QPointer<EqualizerPanelS1M1> panel = new EqualizerPanelS1M1;
        panel->setItemCount(2);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QStringList reports;
        connect(panel, &EqualizerPanelS1M1::attributeChanged, this, [&reports](const QString& object) { reports << object; });
        ModalAnswers answers;
        answers.thenMenuEntry(submenu).thenMenuEntry(entry).then(
            [panel, path](QWidget* dialog) {
                panel->deleteLater();
                // Deletes the panel at this very point, inside the dialog's event loop. Without it
                // the deletion could come after the answer and the test would miss the case.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ModalAnswers::chooseFile(path)(dialog);
            },
            [](QWidget* modal) { return modal->inherits("QFileDialog"); });
        QTest::mouseClick(panel->findChild<QToolButton*>("widgetToolButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answers.allGiven(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget() && !QApplication::activeModalWidget(), 10000);
        QVERIFY(!panel);
        QCOMPARE(answers.unexpected(), 0);
        QCOMPARE(reports, QStringList());
        // An import's file is still there, and an export has not created one.
        QCOMPARE(QFile::exists(path), imports);
    }

    // Repeating the count must neither double the series nor move the colours to the next ones.
    void itemCountTwice()
    {
        Panel panel(4);
        panel.panel.setItemCount(4);
        QCOMPARE(panel.panel.getItemDatas().size(), 4);
        QCOMPARE(panel.chart()->chart()->series().size(), 8);
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(panel.series(QString::number(k))->pen().color(), EqualizerPanelS1M1::bandColour(k));
    }

    void curveControlsHiddenForTheInputEqualisers()
    {
        Panel panel(4);
        panel.panel.hideCurveControls();
        // isHidden asks for the widget's own state, whereas isVisible would be false for a hidden
        // parent too.
        QVERIFY(panel.panel.findChild<QFrame*>("frameButtonHead")->isHidden());
        QVERIFY(panel.panel.findChild<QWidget*>("widgetButtons")->isHidden());
        QStringList visible;
        for (QAction* entry : panel.menu()->actions()) {
            for (QAction* inner : entry->menu()->actions()) {
                if (inner->isVisible())
                    visible.append(inner->text());
            }
        }
        // The curve entries leave both submenus, and what remains is the exchange of filter
        // settings.
        QCOMPARE(visible, (QStringList { "Import Filters", "Export Filters" }));
        // Expanding still brings the toggle row back, but not the head button that would fold it.
        panel.panel.setExpanded(true);
        QVERIFY(!panel.panel.findChild<QWidget*>("widgetButtons")->isHidden());
        QVERIFY(panel.panel.findChild<QFrame*>("frameButtonHead")->isHidden());
        QVERIFY(panel.reports.isEmpty());
    }

    // The arrow shows what a click will do: pullUp while the row is open, pullDown while it is
    // folded.
    void headButtonFoldsTheToggleRow()
    {
        Panel panel(4);
        auto* head = panel.panel.findChild<QPushButton*>("pushButtonHead");
        auto* row = panel.panel.findChild<QWidget*>("widgetButtons");
        panel.panel.setExpanded(false);
        QVERIFY(row->isHidden());
        QVERIFY(head->styleSheet().contains(":/Icon/pullDown.png"));
        // Folding by the setter is silent; the two clicks below are what gets reported.
        QVERIFY(panel.reports.isEmpty());
        QTest::mouseClick(head, Qt::LeftButton);
        QVERIFY(row->isVisible());
        QCOMPARE(head->styleSheet(), QString("background:transparent;image:url(:/Icon/pullUp.png)"));
        QTest::mouseClick(head, Qt::LeftButton);
        QVERIFY(row->isHidden());
        QCOMPARE(head->styleSheet(), QString("background:transparent;image:url(:/Icon/pullDown.png)"));
        QCOMPARE(panel.reports, (QStringList { "EQ_HP Expanded 1", "EQ_HP Expanded 0" }));
    }

    void scaleFactorFonts()
    {
        // The toggles of the English panel are a tenth smaller than the menu,
        // unless the menu's size is 6 points or less. The panel sits in a
        // page that lets it take any height.
        QWidget page;
        auto* panel = new EqualizerPanelS1M1(&page);
        panel->setName("EQ_HP");
        panel->setItemCount(4);
        panel->setLanguage("English");
        page.resize(1246, 1200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QMenu* menu = panel->findChild<QToolButton*>("widgetToolButton")->menu();
        auto* target = panel->findChild<QPushButton*>("Target");
        QAction* importFilters = menu->actions().first()->menu()->actions().last();
        QCOMPARE(importFilters->text(), QString("Import Filters"));
        bool sawTen = false;
        bool sawSix = false;
        // The font size follows the panel's height, so the loop shrinks the panel in small steps
        // until the menu has had both 10 and 6 points, instead of relying on exact heights.
        for (int height = 1200; height >= 100 && !(sawTen && sawSix); height -= 4) {
            panel->resize(1246, height);
            // Lets pending layout events run, as the scale factor call reads the resulting sizes.
            QTest::qWait(0);
            panel->setScaleFactor(1.0);
            const int menuSize = menu->font().pointSize();
            QCOMPARE(importFilters->font().pointSize(), menuSize);
            const int toggleSize = target->font().pointSize();
            if (menuSize == 10) {
                sawTen = true;
                QCOMPARE(toggleSize, 9);
            } else if (menuSize == 6) {
                sawSix = true;
                QCOMPARE(toggleSize, 6);
            }
            // The result is cut to a whole number: 10 gives 9 and 7 gives 6. From 6 downwards the
            // toggles are not reduced any further.
            QCOMPARE(toggleSize, menuSize > 6 ? int(menuSize * 0.9) : menuSize);
        }
        // Fails if the loop ended without meeting both sizes, in which case the special checks
        // would not have run.
        QVERIFY(sawTen && sawSix);

        panel->setLanguage("Chinese");
        panel->resize(1246, 738);
        QTest::qWait(0);
        panel->setScaleFactor(1.0);
        // The reduction is for English alone; Chinese toggles have the menu's size.
        QCOMPARE(target->font().pointSize(), menu->font().pointSize());
    }

    void layoutBySize()
    {
        Panel panel(10);
        panel.panel.resize(1246, 738);
        QTest::qWait(0);
        // Repeats the call made by the helper, because fixed sizes are taken from the height the
        // panel has now.
        panel.panel.setScaleFactor(1.5);
        auto* left = panel.panel.findChild<QWidget*>("widgetLeft");
        auto* controller = panel.panel.findChild<EqualizerControllerS1M1*>("EQ_HP");
        QCOMPARE(panel.panel.size(), QSize(1246, 738)); // the scale factor does not widen the panel
        QCOMPARE(left->height(), 738);
        QCOMPARE(panel.panel.findChild<QFrame*>("frameButtonHead")->height(), 17);
        QCOMPARE(panel.panel.findChild<QPushButton*>("pushButtonHead")->size(), QSize(61, 17));
        QCOMPARE(panel.panel.findChild<QWidget*>("widget")->width(), 64);
        QCOMPARE(panel.panel.findChild<QWidget*>("widgetRight")->width(), 89);
        // The band editor gets what the two side strips leave, 1246 - 64 - 89 = 1093.
        QCOMPARE(controller->size(), QSize(1246 - 64 - 89, 450));
        QCOMPARE(panel.panel.findChild<QWidget*>("widgetButtons")->height(), 39);
        QCOMPARE(panel.toolButton()->size(), QSize(71, 71));
        // The scale factor reaches the columns, 54 * 1.5 = 81, while the panel's own size is
        // unaffected.
        QCOMPARE(panel.column(2)->width(), 81);

        // A resize keeps only the band editor's width in step.
        panel.panel.resize(1400, 738);
        QTest::qWait(0);
        // The width becomes 1400 - 153 = 1247 without a scale factor call, and the strips keep
        // their widths.
        QCOMPARE(controller->width(), 1400 - 64 - 89);
        QCOMPARE(panel.panel.findChild<QWidget*>("widget")->width(), 64);
    }

    // The pre-gain is no band, so it still lifts the sum to 6 dB when no filter is active. With a
    // flat source the filtered curve is the same line. The setter redraws by itself.
    void preGainWithEveryBandOff()
    {
        Panel panel(10);
        panel.panel.setItemDatas({});
        panel.panel.updateAllItems();
        panel.panel.setPreGain(6);
        QVERIFY(flatAt(panel.points("Combined"), 6.0));
        QVERIFY(flatAt(panel.points("Filtered"), 6.0));
        QVERIFY(flatAt(panel.points("Target"), 0.0) || panel.points("Target").isEmpty());
        QVERIFY(panel.reports.isEmpty());
    }

    // Values no filter can be computed from. Text such as nan and inf is accepted as a number by
    // the setter, so it gets as far as the curves.
    void unusableBandIsDrawnFlat_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::newRow("Q 0") << "Q" << "0";
        QTest::newRow("negative Q") << "Q" << "-1";
        QTest::newRow("frequency 0") << "Freq" << "0";
        QTest::newRow("gain not a number") << "Gain" << "nan";
        QTest::newRow("infinite gain") << "Gain" << "inf";
        QTest::newRow("infinite frequency") << "Freq" << "inf";
    }

    void unusableBandIsDrawnFlat()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        Panel panel(4);
        panel.setBands({ bandRecord(1, "0", 6, 1000, 1, true), bandRecord(2, "0", 6, 1000, 1, true), bandRecord(3, "3", -3, 200, 0.707f, true),
                         bandRecord(4, "4", 4, 8000, 0.707f, true) });
        const Points before = panel.points("2");
        panel.panel.setItemAttribute("2", attribute, value);
        QCOMPARE(panel.points("2"), before); // no redraw by a setter
        panel.panel.updateAllItems();
        // The band stays switched on but is drawn at 0 dB, and its neighbour with the original
        // values shows that the others are still computed.
        QVERIFY(flatAt(panel.points("2"), 0.0));
        QVERIFY(!flatAt(panel.points("1"), 0.0));
        QList<EqWidgetItemData> usable = panel.panel.getItemDatas();
        // Entry 1 is band 2. The sum must equal that of the three other bands, so the bad one is
        // left out and does not spoil the total.
        usable.removeAt(1);
        QVERIFY(sameCurve(panel.points("Combined"), reference(usable, "Combined")));
        // One value that is not finite would spread through any sum it enters, so every point of
        // every series is looked at.
        for (QAbstractSeries* series : panel.chart()->chart()->series()) {
            for (const QPointF& point : static_cast<QSplineSeries*>(series)->points())
                QVERIFY2(std::isfinite(point.x()) && std::isfinite(point.y()), qPrintable(series->name()));
        }
    }

    // Pictures the panel in two languages, expanded and collapsed, which makes four windows on one
    // sheet.
    void contactSheet()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only when QUORVIX_SCREENSHOT_DIR is set");
        QTemporaryDir dir;
        const QString source = writeFile(dir, "source.csv", kRisingCurve);
        const QList<EqWidgetItemData> bands { bandRecord(1, "2", 0, 40, 0.707f, true), bandRecord(2, "3", 4, 120, 0.707f, true),
            bandRecord(3, "0", -5, 632, 2, true), bandRecord(4, "0", 3, 2047, 1.4552f, false), bandRecord(5, "4", -3, 8148, 0.707f, true) };
        QList<QWidget*> windows;
        QList<ScreenshotItem> items;
        for (const QString& language : { QString("English"), QString("Chinese") }) {
            for (const bool expanded : { true, false }) {
                // On the dark ground of an equaliser window.
                auto* window = new QWidget;
                window->setStyleSheet("background-color: rgb(31, 31, 31);");
                auto* panel = new EqualizerPanelS1M1(window);
                panel->setName("EQ_HP");
                panel->setItemCount(10);
                panel->setLanguage(language);
                window->resize(1246, 738);
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window));
                // Size first, then layout, then scale factor; in another order the panel would be
                // pictured with the proportions of its earlier size.
                panel->resize(1246, 738);
                QTest::qWait(0);
                panel->setScaleFactor(1.5);
                panel->setItemDatas(bands);
                panel->updateAllItems();
                panel->setPreGain(-2);
                panel->importSource(source);
                panel->setExpanded(expanded);
                QTest::qWait(0); // the layouts take the new sizes, as before any paint
                // Kept open until the sheet is saved, since the items merely point to the windows.
                windows.append(window);
                const QString caption = language + (expanded ? ", expanded" : ", collapsed");
                items.append({ caption, window });
                if (expanded)
                    saveScreenshot(window, "equalizerpanel-" + language);
            }
        }
        QVERIFY(!saveContactSheet(items, "equalizerpanel", 2).isEmpty());
        // Each panel is a child of its window and is deleted with it.
        qDeleteAll(windows);
    }

    void menuScreenshot_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("submenu");
        QTest::newRow("English") << "English" << "Import";
        QTest::newRow("Chinese") << "Chinese" << "导出";
    }

    void menuScreenshot()
    {
        if (qEnvironmentVariableIsEmpty("QUORVIX_SCREENSHOT_DIR"))
            QSKIP("screenshots only when QUORVIX_SCREENSHOT_DIR is set");
        QFETCH(QString, language);
        QFETCH(QString, submenu);
        Panel panel(4, language);
        // Captures the language by value, as the answer runs later, from inside the menu's event
        // loop.
        const auto shootAndClose = [language](QWidget* menu) {
            saveScreenshot(menu, "equalizerpanel-menu-" + language, 2.0);
            menu->close();
        };
        ModalAnswers answers;
        // Waits for a menu that holds an entry of the submenu, otherwise the picture could be
        // taken of the top menu, which is open at the same time.
        answers.thenMenuEntry(submenu).then(shootAndClose, ModalAnswers::hasMenuEntry(language == "English" ? "Target" : "导出滤波器"));
        // Closing the submenu leaves the top menu open, and runMenu waits until no popup is left,
        // so this one is closed too.
        answers.then([](QWidget* menu) { menu->close(); });
        panel.runMenu(answers);
    }
};

// As the class is declared in this source file, the moc output is included after it, or its slots
// would be undefined at link time.
QTEST_MAIN(TestEqualizerPanelS1M1)
#include "tst_equalizerpanels1m1.moc"
