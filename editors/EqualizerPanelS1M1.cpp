/*
 * Connects the band editor, the response chart and EqualizerTool, which computes the curves. An
 * edited band goes from the controller to onBandEdited, into the tool, and back as curves that are
 * drawn before the edit is passed on. Chart series are found by name: the band number for single
 * filters, the toggle's name for the others. Setters that write bands change only the columns, so
 * updateAllItems must follow for the curves to catch up. Toggles decide what is visible or which
 * variant is drawn, and report to the outside only when the user clicks them.
 */
#include "editors/EqualizerPanelS1M1.h"

#include "app/GlobalFont.h"
#include "dsp/EqualizerTool.h"
#include "editors/EqualizerControllerS1M1.h"
#include "editors/EqualizerPanelS1M1Form.h"
#include "widgets/display/Chart.h"
#include "widgets/display/StyleSheet.h"

#include <QAction>
#include <QChart>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSplineSeries>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// One row per toggle button, from which names, colours, texts, styles and click connections are
// set up. The button is a pointer to a form member, so a single static table serves each panel; it
// is resolved with mForm.get()->*button.
struct EqualizerPanelS1M1::Toggle
{
    QPushButton* EqualizerPanelS1M1Form::*button;
    const char* name; // object name, series name and, for Target and Source, curve name
    QColor colour;
    const char* attribute;
    const char* english;
    const char* chinese;
    // Only the compensation toggle names its checked state differently.
    const char* englishChecked = nullptr;
    const char* chineseChecked = nullptr;
};

namespace {

constexpr double kSeriesWidth = 2.0;
constexpr int kSolidPen = Qt::SolidLine;
constexpr int kDashedPen = Qt::DashLine;

// The band number becomes the filter's name, the key under which the tool's curve for that band is
// later asked for. An empty type turns into 0.
EqualizerTool::FilterParameter toFilter(const EqWidgetItemData& data)
{
    EqualizerTool::FilterParameter band;
    band.name = QString::number(data.index);
    band.enabled = data.enabled;
    band.type = data.type.toInt();
    band.fc = double(data.freq);
    band.gain = double(data.gain);
    band.q = double(data.q);
    return band;
}

// The reverse of toFilter. The mask stays empty because an imported band is no user edit.
EqWidgetItemData fromFilter(const EqualizerTool::FilterParameter& band)
{
    EqWidgetItemData data;
    data.index = band.name.toInt();
    data.enabled = band.enabled;
    data.type = QString::number(band.type);
    data.freq = float(band.fc);
    data.gain = float(band.gain);
    data.q = float(band.q);
    data.changeMask = 0;
    return data;
}

QString rgbText(const QColor& colour)
{
    return QString("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// The same colour at 40 percent opacity, used for toggles that are off.
QString rgbaText(const QColor& colour)
{
    return QString("rgba(%1, %2, %3, %4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg("0.4");
}

QString headStyle(bool expanded)
{
    return QString("background:transparent;image:url(%1)")
        .arg(expanded ? ":/Icon/pullUp.png" : ":/Icon/pullDown.png");
}

} // namespace

const QList<EqualizerPanelS1M1::Toggle>& EqualizerPanelS1M1::toggles()
{
    using F = EqualizerPanelS1M1Form;
    // The names are more than labels: they become object names, and through those the series and
    // curve names used further down. Renaming one breaks the lookup in the chart or the tool.
    static const QList<Toggle> table {
        { &F::buttonTarget, "Target", QColor(255, 255, 255), "StateTarget", "Target", "目标" },
        { &F::buttonSource, "Source", QColor(255, 70, 70), "StateSource", "Source FR", "源频响" },
        { &F::buttonEach, "Each Filter", QColor(67, 192, 0), "StateEachFilter", "Each", "每个滤波" },
        { &F::buttonCombined, "Combined", QColor(255, 98, 0), "StateCombined", "Combined", "合并滤波" },
        { &F::buttonFiltered, "Filtered", QColor(89, 201, 195), "StateFiltered", "Filtered FR", "滤波后频响" },
        { &F::buttonCompensated, "Compensated", QColor(255, 255, 255), "FilteredType", "Raw", "原始", "Compensated",
          "补偿" },
    };
    return table;
}

EqualizerPanelS1M1::EqualizerPanelS1M1(QWidget* parent)
    : QWidget(parent)
    , mForm(std::make_unique<EqualizerPanelS1M1Form>())
    , mTool(std::make_unique<EqualizerTool>(20, 22000, 676, false))
{
    EqWidgetItemData::registerMetaType();
    // The form creates the widgets the later steps use, and the menu must exist before fillTables
    // and applyStyles reach for it and its actions.
    mForm->setupUi(this);
    mForm->widgetChart->initEqualizerAxes();
    buildMenu();
    fillTables();
    connectSignals();
    applyStyles();
}

// Defined here because destroying the unique_ptr members needs the complete types of form and
// tool.
EqualizerPanelS1M1::~EqualizerPanelS1M1() = default;

void EqualizerPanelS1M1::buildMenu()
{
    mMenu = new QMenu(this);
    mImportMenu = mMenu->addMenu("Import");
    mActionTarget = mImportMenu->addAction("Target");
    mActionSource = mImportMenu->addAction("Source FR");
    mActionImportFilters = mImportMenu->addAction("Import Filters");
    mExportMenu = mMenu->addMenu("Export");
    mActionExportFilters = mExportMenu->addAction("Export Filters");
    mActionExportCurve = mExportMenu->addAction("Export Filters Curve");
    // QToolButton does not take ownership of its menu; the panel is the menu's parent. With
    // InstantPopup a press opens the menu, and the chosen entry arrives through the button's
    // triggered signal.
    mForm->widgetToolButton->setMenu(mMenu);
    mForm->widgetToolButton->setPopupMode(QToolButton::InstantPopup);
}

void EqualizerPanelS1M1::fillTables()
{
    // Replaces the names the form gave. applyCurveToggle and importCurve pass these object names
    // on as series and curve names.
    for (const Toggle& toggle : toggles())
        (mForm.get()->*toggle.button)->setObjectName(toggle.name);
    for (const Toggle& toggle : toggles())
        mColours.insert(mForm.get()->*toggle.button, toggle.colour);

    // Texts are stored per object, then per checked state, then per language. Objects with one
    // text use the state false.
    const auto addText = [this](QObject* object, bool state, const char* english, const char* chinese) {
        mTexts[object][state] = { { "English", QString::fromUtf8(english) }, { "Chinese", QString::fromUtf8(chinese) } };
    };
    addText(mImportMenu, false, "Import", "导入");
    addText(mExportMenu, false, "Export", "导出");
    addText(mActionTarget, false, "Target", "目标");
    addText(mActionSource, false, "Source FR", "源频响");
    addText(mActionImportFilters, false, "Import Filters", "导入滤波器");
    addText(mActionExportFilters, false, "Export Filters", "导出滤波器");
    addText(mActionExportCurve, false, "Export Filters Curve", "导出滤波器曲线");
    for (const Toggle& toggle : toggles()) {
        QPushButton* button = mForm.get()->*toggle.button;
        addText(button, false, toggle.english, toggle.chinese);
        if (toggle.englishChecked)
            addText(button, true, toggle.englishChecked, toggle.chineseChecked);
    }
}

void EqualizerPanelS1M1::connectSignals()
{
    EqualizerControllerS1M1* controller = mForm->widgetController;
    // Band attributes are passed on unchanged. The controller sends the record first, so the
    // curves already show the edit when its attributes go out.
    connect(controller, &EqualizerControllerS1M1::attributeChanged, this, &EqualizerPanelS1M1::attributeChanged);
    connect(controller, &EqualizerControllerS1M1::itemDataChanged, this,
            [this](const QString& index, const EqWidgetItemData& data) { onBandEdited(index, data); });
    // Acted on once the menu has finished with the click: the file dialog an
    // entry opens may outlive this panel, and the menu must not be freed
    // inside its own handling.
    connect(
        mForm->widgetToolButton, &QToolButton::triggered, this,
        [this](QAction* action) { onMenuAction(action); }, Qt::QueuedConnection);
    connect(mForm->pushButtonHead, &QPushButton::clicked, this, [this] { onHeadClicked(); });
    for (const Toggle& toggle : toggles()) {
        QPushButton* button = mForm.get()->*toggle.button;
        // clicked is not emitted by setChecked, so a state set through setToggleState is not
        // reported back.
        connect(button, &QPushButton::clicked, this, [this, button](bool checked) { onToggleClicked(button, checked); });
    }
}

void EqualizerPanelS1M1::applyStyles()
{
    for (const Toggle& toggle : toggles()) {
        QPushButton* button = mForm.get()->*toggle.button;
        // This button tells its states apart by its text, so it keeps one colour; the others are
        // dimmed while off.
        if (button == mForm->buttonCompensated) {
            button->setStyleSheet(QString("QPushButton{color:%1;border:none;}").arg(rgbText(toggle.colour)));
        } else {
            button->setStyleSheet(QString("QPushButton{color:%1;border:none;}QPushButton:checked{color: %2;}")
                                      .arg(rgbaText(toggle.colour), rgbText(toggle.colour)));
        }
    }
    mForm->widget->setStyleSheet("border-top-right-radius:0px;border-bottom-right-radius:0px");
    mForm->widgetRight->setStyleSheet("border-top-left-radius:0px;border-bottom-left-radius:0px");
    mForm->frameButtonHead->setStyleSheet("border-radius:0px");
    mForm->pushButtonHead->setStyleSheet(headStyle(true));
    mForm->widgetToolButton->setStyleSheet(
        "QToolButton::menu-indicator {   image: none;}QToolButton{background:transparent;image:url(:/Icon/more.png)}");
    mMenu->setStyleSheet("QMenu {   color: rgb(216, 216, 216);   background-color: rgb(22, 22, 22);"
                         "   border: 1px solid rgb(70, 70, 70);   border-radius: 3px;}"
                         "QMenu::item:selected {   background-color: rgb(66, 66, 66);}");
}

// ---- Builder setters -------------------------------------------------------

void EqualizerPanelS1M1::setName(const QString& name)
{
    setObjectName(name);
    mForm->widgetController->setObjectName(name);
}

// Only the family and style are final here; setScaleFactor fits the point sizes.
void EqualizerPanelS1M1::setFont(const QFont& font)
{
    mFont = font;
    mForm->widgetController->setFont(font);
    mForm->widgetToolButton->setFont(font);
}

// An unknown object, state or language gives an empty text.
QString EqualizerPanelS1M1::textOf(QObject* object, bool state) const
{
    return mTexts.value(object).value(state).value(mLanguage);
}

void EqualizerPanelS1M1::setLanguage(const QString& language)
{
    // Stored before the loop because textOf reads it.
    mLanguage = language;
    for (auto entry = mTexts.cbegin(); entry != mTexts.cend(); ++entry) {
        QObject* object = entry.key();
        // The compensation button is the one entry with two texts, so its present state picks the
        // one to show.
        const bool state = object == mForm->buttonCompensated && mForm->buttonCompensated->isChecked();
        const QString text = textOf(object, state);
        if (auto* button = qobject_cast<QPushButton*>(object))
            button->setText(text);
        else if (auto* menu = qobject_cast<QMenu*>(object))
            menu->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(object))
            action->setText(text);
    }
    mForm->widgetController->setLanguage(language);
    mTool->setLanguage(language);
}

void EqualizerPanelS1M1::setScaleFactor(double factor)
{
    EqualizerPanelS1M1Form& form = *mForm;
    // The window has just given the panel its size; while the window is
    // hidden the panel's own layout has not yet passed it on to the columns.
    layout()->invalidate();
    layout()->activate();
    // Valid only after the layout was activated above; the vertical sizes below are fractions of
    // it.
    const int leftHeight = form.widgetLeft->height();
    form.frameButtonHead->setFixedHeight(int(leftHeight * 0.0235));
    // With a left column 600 high, the head strip is 14 high and its button 50 wide.
    form.pushButtonHead->setFixedSize(int(form.frameButtonHead->height() * 3.6), form.frameButtonHead->height());
    // In a panel 1000 wide the side columns get 52 and 72, which leaves 876 for the band editor.
    form.widget->setFixedWidth(int(width() * 0.0521));
    form.widgetRight->setFixedWidth(int(width() * 0.0721));
    // The band editor's width from before the side columns were fixed would
    // hold the panel wider than it is; the left column passes the new width
    // on before the panel's layout reads it.
    fitControllerWidth();
    form.widgetLeft->layout()->activate();
    layout()->activate();
    form.widgetController->setFixedSize(width() - form.widget->width() - form.widgetRight->width(),
                                        int(leftHeight * 0.61));
    // The controller lays itself out from its own width and height, so its fixed size has to be in
    // place first.
    form.widgetController->setScaleFactor(factor);
    form.widgetButtons->setFixedHeight(int(leftHeight * 0.0535));
    form.widgetButtons->setContentsMargins(0, int(leftHeight * 0.02), 0, 0);
    form.widgetRight->layout()->setContentsMargins(0, int(form.widgetRight->height() * 0.018),
                                                   int(form.widgetRight->height() * 0.02), 0);
    const int side = int(form.widgetRight->width() * 0.8);
    form.widgetToolButton->setFixedSize(side, side);

    const int buttonsHeight = form.widgetButtons->height();
    // mFont is resized step by step and handed out in between, so the order matters: the menu
    // takes the size for 80 percent of the button row, the toggles take it after the English
    // reduction, and the chart takes the last size, for 60 percent.
    mFont.setPointSize(GlobalFont::instance().getSuitablePointSize(mFont, int(buttonsHeight * 0.8)));
    mMenu->setFont(mFont);
    for (QAction* action : { mActionTarget, mActionSource, mActionImportFilters, mActionExportFilters, mActionExportCurve })
        action->setFont(mFont);
    // English toggle texts are made a tenth smaller: 10 points become 9, 7 become 6. The test
    // keeps the reduction from going below 6.
    if (mLanguage == "English" && mFont.pointSize() > 6)
        mFont.setPointSize(int(mFont.pointSize() * 0.9));
    for (const Toggle& toggle : toggles())
        (mForm.get()->*toggle.button)->setFont(mFont);
    mFont.setPointSize(GlobalFont::instance().getSuitablePointSize(mFont, int(buttonsHeight * 0.6)));
    form.widgetChart->setFont(mFont);
}

void EqualizerPanelS1M1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitControllerWidth();
}

// The band editor gets what the two side columns leave. Its width is fixed, so it has to be set
// again at each resize.
void EqualizerPanelS1M1::fitControllerWidth()
{
    mForm->widgetController->setFixedWidth(width() - mForm->widget->width() - mForm->widgetRight->width());
}

// ---- Bands ------------------------------------------------------------------

QColor EqualizerPanelS1M1::bandColour(int band)
{
    // Twelve hues, 30 degrees apart: band 1 is red, band 5 green at 120 degrees, and band 13
    // starts over with the colour of band 1.
    const float hue = std::fmod(float(band - 1) / 12.0f, 1.0f);
    return QColor::fromHslF(hue, 0.5f, 0.5f, 1.0f);
}

void EqualizerPanelS1M1::setItemCount(int count)
{
    mForm->widgetController->setItemCount(count);
    // Uses the controller's count and not the requested one, because the controller limits it.
    addBandSeries(mForm->widgetController->itemCount());
}

// Band series first, so that they lie below the measured and summed curves;
// bands added later are put below them the same way.
void EqualizerPanelS1M1::addBandSeries(int count)
{
    Chart* chart = mForm->widgetChart;
    bool added = false;
    for (int band = 1; band <= count; ++band) {
        const QString name = QString::number(band);
        // Existing series are kept, so a repeated call adds only what is new.
        if (!chart->splineSeries(name)) {
            chart->addSplineSeries(name, bandColour(band), kSeriesWidth, kDashedPen);
            added = true;
        }
    }
    for (const Toggle& toggle : toggles()) {
        QPushButton* button = mForm.get()->*toggle.button;
        // These two have no series of their own: one shows or hides the band series, the other
        // selects the variant of the measured curves.
        if (button == mForm->buttonEach || button == mForm->buttonCompensated)
            continue;
        if (!chart->splineSeries(toggle.name))
            chart->addSplineSeries(toggle.name, mColours.value(button), kSeriesWidth, kSolidPen);
        else if (added)
            liftSeries(toggle.name);
    }
}

// A series added again is drawn above all others; it keeps its points, pen
// and visibility.
void EqualizerPanelS1M1::liftSeries(const QString& name)
{
    QSplineSeries* series = mForm->widgetChart->splineSeries(name);
    QChart* chart = mForm->widgetChart->chart();
    // Axes and visibility are read first because removing the series detaches its axes.
    // removeSeries hands the series back without deleting it, so the same object can be added
    // again.
    const QList<QAbstractAxis*> axes = series->attachedAxes();
    const bool visible = series->isVisible();
    chart->removeSeries(series);
    chart->addSeries(series);
    for (QAbstractAxis* axis : axes)
        series->attachAxis(axis);
    series->setVisible(visible);
}

void EqualizerPanelS1M1::setItemAttribute(const QString& index, const QString& attribute, const QString& value)
{
    mForm->widgetController->setItemAttribute(index, attribute, value);
}

// Writes the columns only; the chart and the tool keep the old bands until updateAllItems.
void EqualizerPanelS1M1::setItemDatas(const QList<EqWidgetItemData>& datas)
{
    mForm->widgetController->setItemDatas(datas);
}

QList<EqWidgetItemData> EqualizerPanelS1M1::getItemDatas() const
{
    return mForm->widgetController->getItemDatas();
}

void EqualizerPanelS1M1::emitAllItemAttributes()
{
    mForm->widgetController->emitAllItemAttributes();
}

void EqualizerPanelS1M1::updateAllItems()
{
    updateItems(getItemDatas(), true);
}

// The list may hold one edited band or the whole set. Pass false for applyToTool when the tool
// already has these bands, as after an import, so that they are only drawn.
void EqualizerPanelS1M1::updateItems(const QList<EqWidgetItemData>& items, bool applyToTool)
{
    if (applyToTool) {
        QList<EqualizerTool::FilterParameter> bands;
        for (const EqWidgetItemData& item : items)
            bands.append(toFilter(item));
        // Has to precede the drawing below, which fetches its points from the tool.
        mTool->setBandData(bands, kSampleRate);
    }
    const bool eachShown = mForm->buttonEach->isChecked();
    for (const EqWidgetItemData& item : items) {
        const QString name = QString::number(item.index);
        showCurve(name, name);
        // A band's curve needs both: the toggle for single filters on and the band itself enabled.
        // Its points are set even while it is hidden, so showing it later needs no new
        // calculation.
        mForm->widgetChart->setSplineSeriesVisible(name, eachShown && item.enabled);
    }
    // Called once after the loop, since the summed curves depend on the bands together.
    showCombinedCurves();
}

void EqualizerPanelS1M1::onBandEdited(const QString& index, const EqWidgetItemData& data)
{
    // Updates the curves before the signal, so receivers find the chart already showing the edit.
    updateItems({ data }, true);
    emit itemDataChanged(index, data);
}

// ---- Curves -----------------------------------------------------------------

void EqualizerPanelS1M1::showCurve(const QString& series, const QString& curve)
{
    const EqualizerTool::Curve* points = mTool->getCurve(curve);
    // A curve the tool does not have empties the series, so no old points stay on the chart.
    mForm->widgetChart->setSplineSeriesPoints(series, points ? *points : EqualizerTool::Curve());
}

bool EqualizerPanelS1M1::isCompensated() const
{
    return mForm->buttonCompensated->isChecked();
}

// Each series keeps its name while its points come from one of two curves: "Target" is filled from
// "TargetRaw" or "TargetCompensated". The combined curve has no such variants and is left out.
void EqualizerPanelS1M1::showMeasuredCurves()
{
    const QString variant = isCompensated() ? "Compensated" : "Raw";
    for (const QString& name : { QString("Filtered"), QString("Target"), QString("Source") })
        showCurve(name, name + variant);
}

// Redraws what depends on the bands and the pre-gain. Target and source are left alone here.
void EqualizerPanelS1M1::showCombinedCurves()
{
    showCurve("Combined", "Combined");
    showCurve("Filtered", isCompensated() ? "FilteredCompensated" : "FilteredRaw");
}

void EqualizerPanelS1M1::setPreGain(double dB)
{
    mTool->setPreamp(dB);
    showCombinedCurves();
}

QString EqualizerPanelS1M1::importCurve(QPushButton* toggle, const QString& path)
{
    // The toggle's object name, "Target" or "Source", tells the tool which curve to replace. An
    // empty result means nothing was imported, and the chart stays as it was.
    const QString result = mTool->importCurve(toggle->objectName(), path);
    if (!result.isEmpty())
        showMeasuredCurves();
    return result;
}

QString EqualizerPanelS1M1::importTarget(const QString& path)
{
    return importCurve(mForm->buttonTarget, path);
}

QString EqualizerPanelS1M1::importSource(const QString& path)
{
    return importCurve(mForm->buttonSource, path);
}

// ---- Toggles and the head ---------------------------------------------------

void EqualizerPanelS1M1::applyCurveToggle(QPushButton* toggle)
{
    if (toggle == mForm->buttonEach) {
        const QList<EqWidgetItemData> datas = getItemDatas();
        // Switching the single filters on must not reveal disabled bands, so each record is asked.
        for (const EqWidgetItemData& data : datas)
            mForm->widgetChart->setSplineSeriesVisible(QString::number(data.index), toggle->isChecked() && data.enabled);
    } else if (toggle == mForm->buttonCompensated) {
        // The button's text names the variant now shown, so it changes along with the curves.
        toggle->setText(textOf(toggle, toggle->isChecked()));
        showMeasuredCurves();
    } else {
        mForm->widgetChart->setSplineSeriesVisible(toggle->objectName(), toggle->isChecked());
    }
}

// The path for states reported from outside: same effect on the chart as a click, but no
// attributeChanged.
void EqualizerPanelS1M1::setToggleState(QPushButton* toggle, bool checked)
{
    toggle->setChecked(checked);
    applyCurveToggle(toggle);
}

void EqualizerPanelS1M1::setStateTarget(bool checked)
{
    setToggleState(mForm->buttonTarget, checked);
}

void EqualizerPanelS1M1::setStateSource(bool checked)
{
    setToggleState(mForm->buttonSource, checked);
}

void EqualizerPanelS1M1::setStateEachFilter(bool checked)
{
    setToggleState(mForm->buttonEach, checked);
}

void EqualizerPanelS1M1::setStateCombined(bool checked)
{
    setToggleState(mForm->buttonCombined, checked);
}

void EqualizerPanelS1M1::setStateFiltered(bool checked)
{
    setToggleState(mForm->buttonFiltered, checked);
}

void EqualizerPanelS1M1::setFilteredType(bool compensated)
{
    setToggleState(mForm->buttonCompensated, compensated);
}

void EqualizerPanelS1M1::onToggleClicked(QPushButton* toggle, bool checked)
{
    applyCurveToggle(toggle);
    // The search cannot fail, because only buttons taken from this table are connected to this
    // slot.
    const auto found = std::find_if(toggles().begin(), toggles().end(),
                                    [&](const Toggle& row) { return mForm.get()->*row.button == toggle; });
    // The checked state goes out as "1" or "0".
    emit attributeChanged(objectName(), found->attribute, QString::number(checked));
}

void EqualizerPanelS1M1::showExpanded(bool expanded)
{
    // Only the button row folds away; the head with its button stays, so the row can be opened
    // again.
    mForm->widgetButtons->setVisible(expanded);
    // Every workspace load shows the state again.
    StyleSheet::set(mForm->pushButtonHead, headStyle(expanded));
}

void EqualizerPanelS1M1::setExpanded(bool expanded)
{
    showExpanded(expanded);
}

void EqualizerPanelS1M1::onHeadClicked()
{
    // The row's own hidden state, so that a panel not on screen folds the same way.
    const bool shown = mForm->widgetButtons->isHidden();
    showExpanded(shown);
    emit attributeChanged(objectName(), "Expanded", shown ? "1" : "0");
}

// Leaves the import and export of filters as the menu's remaining entries. With the head hidden as
// well, the user cannot unfold the button row.
void EqualizerPanelS1M1::hideCurveControls()
{
    mForm->frameButtonHead->hide();
    mForm->widgetButtons->hide();
    mActionTarget->setVisible(false);
    mActionSource->setVisible(false);
    mActionExportCurve->setVisible(false);
}

// ---- Menu -------------------------------------------------------------------

void EqualizerPanelS1M1::onMenuAction(QAction* action)
{
    if (action == mActionTarget || action == mActionSource) {
        const bool target = action == mActionTarget;
        // The menu has no path to give, so it passes an empty one and reports the path that comes
        // back. An empty return sends no attribute.
        const QString path = target ? importTarget(QString()) : importSource(QString());
        if (!path.isEmpty())
            emit attributeChanged(objectName(), target ? "TargetFile" : "SourceFile", path);
    } else if (action == mActionImportFilters) {
        importFilters();
    } else if (action == mActionExportFilters) {
        mTool->exportBandData(QString());
    } else if (action == mActionExportCurve) {
        // The exported curve is the combined one, named by its toggle's object name.
        mTool->exportCurve(mForm->buttonCombined->objectName(), QString());
    }
}

void EqualizerPanelS1M1::importFilters()
{
    if (mTool->importBandData(QString()).isEmpty())
        return;
    QStringList names = mTool->bandNames();
    // Sorted as numbers, since as text "10" would come before "2". The controller assigns records
    // by position, so a wrong order would put bands into the wrong columns.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QList<EqWidgetItemData> items;
    for (const QString& name : std::as_const(names))
        items.append(fromFilter(mTool->band(name)));
    // Columns beyond the imported bands are reset by the controller.
    mForm->widgetController->setItemDatas(items);
    // The import has already put the bands into the tool, so they are drawn without being written
    // back.
    updateItems(items, false);
    // Both signals wait until columns and curves are up to date, so a receiver that calls
    // getItemDatas gets the imported bands. The pre-gain from the import follows separately.
    emit allItemDatasChanged();
    emit importPreGain(mTool->preamp());
}
