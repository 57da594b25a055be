/*
 * Keeps the form's widgets, the workspace group and the listeners of attributeChanged in step.
 * Band edits and switch clicks are stored through saveValue and emitted, while loadFromWorkspace
 * goes the other way: it fills a new group, shows what is stored, then sends it. Layout runs apart
 * from this, with the scale factors given to a hidden window queued until layOutNow replays them.
 * A derived window has to call placeControls before the first layout, because updateLayout uses
 * the meters and the output fader without a null test.
 */
#include "editors/EqualizerWindowCore.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "app/WorkspaceNumber.h"
#include "editors/EqWidgetIem.h"
#include "editors/EqualizerPanelS1M1.h"
#include "editors/EqualizerWindowForm.h"
#include "widgets/display/HiddenLayout.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <utility>

namespace {

const QString kColumnStyle = QStringLiteral("QWidget {   border-radius: 8px;}QWidget{background-color: #161616;}");
const QString kLabelStyle = QStringLiteral(
    "color:rgb(255, 255, 255);border-bottom: 1px solid rgb(31,31,31);border-bottom-left-radius: 0px;border-bottom-right-radius: 0px;");

// Ties one panel toggle to its workspace key. A load writes byDefault and calls apply from these
// rows, and panelStateKey searches them by panelAttribute, so a new toggle needs only a new row
// here.
struct ToggleKey
{
    const char* panelAttribute;
    const char* key;
    bool byDefault;
    void (EqualizerPanelS1M1::*apply)(bool);
};

// In the order they are written for a new group and applied at a load.
const ToggleKey kToggleKeys[] = {
    { "StateTarget", "EQStateTarget", false, &EqualizerPanelS1M1::setStateTarget },
    { "StateSource", "EQStateSource", false, &EqualizerPanelS1M1::setStateSource },
    { "StateEachFilter", "EQStateEachFilter", false, &EqualizerPanelS1M1::setStateEachFilter },
    { "StateCombined", "EQStateCombined", true, &EqualizerPanelS1M1::setStateCombined },
    { "StateFiltered", "EQStateFiltered", false, &EqualizerPanelS1M1::setStateFiltered },
    { "FilteredType", "EQFilteredType", false, &EqualizerPanelS1M1::setFilteredType },
};

// Cuts to whole pixels: share(0.161, 522) is 84.04 and gives 84. A negative fraction would give a
// negative length, which layoutGrid keeps out for the spacing.
int share(double fraction, int length)
{
    return int(fraction * length);
}

// Six digits hide the noise of float to double: 0.1f widens to 0.100000001... and is written as
// "0.1".
QString number(float value)
{
    return QString::number(double(value), 'g', 6);
}

// Why a field cannot be what its knob shows: no finite number, or one outside
// the knob's range (compared as the float the band keeps, so that a stored
// 0.1 is the Q table's first entry).
QString rangeProblem(const char* field, const QString& text, float low, float high)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The magnitude is tested before the cast, since a double beyond float's range must not be
    // converted. The same test turns away infinity, and NaN as well, because NaN fails every
    // comparison.
    if (ok && std::fabs(value) <= double(std::numeric_limits<float>::max()) && float(value) >= low && float(value) <= high)
        return QString();
    return QStringLiteral("%1 is not a number in %2..%3").arg(QLatin1String(field)).arg(low).arg(high);
}

} // namespace

EqualizerWindowCore::EqualizerWindowCore(const QString& name, QWidget* parent, const Look& look)
    : EqualizerBase(parent, 1)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
    , mForm(std::make_unique<EqualizerWindowForm>())
    , mLook(look)
    , mContent(new QWidget(contentFrame()))
{
    mContent->setObjectName(QStringLiteral("mWidget"));
    // setupUi creates the widgets that the calls below style, label and connect, so it has to come
    // before them. The meters and faders do not exist yet; the derived constructor adds them
    // through placeControls.
    mForm->setupUi(mContent);
    setContentWidget(mContent);
    setDragArea(mForm->widgetTop);
    setShadowWidth(kShadowWidth);
    applyStyles();
    fillTexts();
    connectSignals();
}

// Defined here because the unique_ptr needs the complete EqualizerWindowForm to delete it, and the
// header only declares that class.
EqualizerWindowCore::~EqualizerWindowCore() = default;

EqualizerPanelS1M1& EqualizerWindowCore::panel() const
{
    return *mForm->widgetEqPanel;
}

void EqualizerWindowCore::placeControls(QWidget* inputMeter, QWidget* inputFader, QWidget* outputMeter, QWidget* outputFader)
{
    // The pointers are kept for updateLayout, which sizes these widgets and sets the faders' fonts
    // at every scale factor.
    mInputMeter = inputMeter;
    mOutputMeter = outputMeter;
    mInputFader = inputFader;
    mOutputFader = outputFader;
    mForm->placeControls(inputMeter, inputFader, outputMeter, outputFader);
}

void EqualizerWindowCore::applyStyles()
{
    // The cast gives the braced list a single element type; the panel pointer has a type of its
    // own, and the list could not be deduced from mixed ones.
    for (QWidget* column : { static_cast<QWidget*>(mForm->widgetEqPanel), mForm->widgetLeft, mForm->widgetRight })
        column->setStyleSheet(kColumnStyle);
    mForm->buttonClose->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; image: url(:/Icon/close.svg); }"));
    mForm->buttonSwitch->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; background: transparent; image: url(:/Icon/autoStartUnchecked.svg); }"
        "QPushButton:checked { image: url(:/Icon/autoStart.svg); }"));
    mForm->labelTitle->setStyleSheet(QStringLiteral("color:rgb(222, 222, 222);"));
    mForm->label->setStyleSheet(kLabelStyle);
    mForm->label_2->setStyleSheet(kLabelStyle);
}

void EqualizerWindowCore::fillTexts()
{
    // The inner keys are the language names as the settings send them. A language without an entry
    // here would leave the label empty, as the lookup then gives an empty string.
    mTexts.insert(mForm->labelTitle, { { QStringLiteral("English"), QStringLiteral("EQ") }, { QStringLiteral("Chinese"), QStringLiteral("均衡器") } });
    mTexts.insert(mForm->label, { { QStringLiteral("English"), QStringLiteral("INPUT") }, { QStringLiteral("Chinese"), QStringLiteral("输入") } });
    mTexts.insert(mForm->label_2, { { QStringLiteral("English"), QStringLiteral("OUTPUT") }, { QStringLiteral("Chinese"), QStringLiteral("输出") } });
}

void EqualizerWindowCore::connectSignals()
{
    EqualizerPanelS1M1* eqPanel = mForm->widgetEqPanel;
    connect(eqPanel, &EqualizerPanelS1M1::attributeChanged, this,
            [this](const QString& objectName, const QString& attribute, const QString& value) {
                // The derived window sees the attribute first, so whatever it does with it is done
                // before listeners hear of the change.
                takePanelAttribute(attribute, value);
                emit attributeChanged(objectName, attribute, value);
            });
    connect(eqPanel, &EqualizerPanelS1M1::itemDataChanged, this,
            [this](const QString&, const EqWidgetItemData& data) { saveItem(data); });
    connect(eqPanel, &EqualizerPanelS1M1::allItemDatasChanged, this, &EqualizerWindowCore::onAllItemDatasChanged);
    // clicked comes from the user and not from setChecked, so setSwitch and a load can move the
    // button without storing or sending through onSwitchClicked.
    connect(mForm->buttonSwitch, &QPushButton::clicked, this, &EqualizerWindowCore::onSwitchClicked);
    connect(mForm->buttonClose, &QPushButton::clicked, this, &QWidget::close);
    connect(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged, this,
            &EqualizerWindowCore::in_AppSettings_attributeChanged);
}

void EqualizerWindowCore::takePanelAttribute(const QString&, const QString&)
{
}

void EqualizerWindowCore::emitAttribute(const QString& attribute, const QString& value)
{
    emit attributeChanged(objectName(), attribute, value);
}

QString EqualizerWindowCore::logPrefix(const char* method) const
{
    // metaObject() is virtual, so the line names the derived window: a spoilt band of an input
    // equaliser is logged under "EqualizerS1M2::loadItems //".
    return QStringLiteral("%1::%2 //").arg(QString::fromLatin1(metaObject()->className()), QString::fromLatin1(method));
}

// ---- Names, font, language --------------------------------------------------

void EqualizerWindowCore::setName(const QString& name)
{
    setObjectName(name);
    // loadFromWorkspace uses the group name as its marker key as well, so the name must be set
    // before a load.
    setGroupName(name);
    setObserverName(name);
    mForm->widgetEqPanel->setName(name);
}

// A font, band count or language given later must not reach a layout that
// was put off before it: each would have run with what stood at the time.
void EqualizerWindowCore::setFont(const QFont& font)
{
    layOutNow();
    mFont = font;
    mForm->widgetEqPanel->setFont(font);
}

void EqualizerWindowCore::setItemCount(int count)
{
    layOutNow();
    mForm->widgetEqPanel->setItemCount(count);
}

void EqualizerWindowCore::setItemAttribute(const QString& band, const QString& attribute, const QString& value)
{
    mForm->widgetEqPanel->setItemAttribute(band, attribute, value);
}

void EqualizerWindowCore::settingsChanged(QString objectName, QString attribute, QString value)
{
    in_AppSettings_attributeChanged(objectName, attribute, value);
}

void EqualizerWindowCore::in_AppSettings_attributeChanged(const QString&, const QString& attribute, const QString& value)
{
    // The other settings do not concern the window. Testing first also keeps them from forcing the
    // layouts a hidden window has put off.
    if (attribute != QLatin1String("ModifyLanguage"))
        return;
    layOutNow();
    for (auto it = mTexts.cbegin(); it != mTexts.cend(); ++it)
        it.key()->setText(it.value().value(value));
    mForm->widgetEqPanel->setLanguage(value);
}

// ---- Device-facing operations -----------------------------------------------

void EqualizerWindowCore::setSwitch(bool on, bool emitSignal)
{
    const QString text = on ? QStringLiteral("1") : QStringLiteral("0");
    // The curves follow the bands alone; the device repeats the switch in
    // every whole-state answer, and drawing them anew costs a chart update
    // per band.
    const bool changed = mForm->buttonSwitch->isChecked() != on;
    mForm->buttonSwitch->setChecked(on);
    if (emitSignal)
        emitAttribute(QStringLiteral("Switch"), text);
    if (changed)
        mForm->widgetEqPanel->updateAllItems();
    saveValue("Switch", text);
}

void EqualizerWindowCore::onSwitchClicked(bool checked)
{
    const QString text = checked ? QStringLiteral("1") : QStringLiteral("0");
    saveValue("Switch", text);
    emitAttribute(QStringLiteral("Switch"), text);
}

void EqualizerWindowCore::setStateTarget(bool state)
{
    mForm->widgetEqPanel->setStateTarget(state);
}

void EqualizerWindowCore::setStateSource(bool state)
{
    mForm->widgetEqPanel->setStateSource(state);
}

void EqualizerWindowCore::setStateEachFilter(bool state)
{
    mForm->widgetEqPanel->setStateEachFilter(state);
}

void EqualizerWindowCore::setStateCombined(bool state)
{
    mForm->widgetEqPanel->setStateCombined(state);
}

void EqualizerWindowCore::setStateFiltered(bool state)
{
    mForm->widgetEqPanel->setStateFiltered(state);
}

void EqualizerWindowCore::setFilteredType(bool compensated)
{
    mForm->widgetEqPanel->setFilteredType(compensated);
}

void EqualizerWindowCore::importTarget(const QString& path)
{
    mForm->widgetEqPanel->importTarget(path);
}

void EqualizerWindowCore::importSource(const QString& path)
{
    mForm->widgetEqPanel->importSource(path);
}

// ---- Size, layout, painting, moving -----------------------------------------

void EqualizerWindowCore::setScaleFactor(double factor)
{
    if (isHidden()) {
        // The outer size is right at once even while hidden, but the children wait. Calls with 1.0
        // and then 1.5 leave both in the queue, and layOutNow runs them in that order.
        resizeFor(factor);
        mPendingFactors.append(factor);
    } else {
        layOutFor(factor);
    }
    mScaleFactor = factor;
}

void EqualizerWindowCore::layOutNow()
{
    if (mPendingFactors.isEmpty())
        return;
    // Each replayed layout resizes the window to its own factor, so the size it had before is kept
    // and put back at the end.
    const QSize kept = size();
    // The queue is emptied before the first layout runs, so a call to layOutNow from within one
    // finds nothing to do.
    const QList<double> factors = std::exchange(mPendingFactors, {});
    for (double factor : factors)
        layOutFor(factor);
    resize(kept);
}

void EqualizerWindowCore::setVisible(bool visible)
{
    // Pending layouts run before the window appears, so it is never shown with children sized for
    // an earlier factor.
    if (visible)
        layOutNow();
    EqualizerBase::setVisible(visible);
}

void EqualizerWindowCore::resizeFor(double factor)
{
    const int baseWidth = kBaseWidth + 2 * shadowWidth();
    const int baseHeight = kBaseHeight + 2 * shadowWidth();
    // The minimum is set first because resize cannot go below it; a smaller factor would otherwise
    // be held at the old size. With a shadow of 5 and factor 1.5, 532 x 435 becomes 798 x 652, the
    // half pixel being cut.
    setMinimumSize(int(baseWidth * factor), int(baseHeight * factor));
    resize(minimumSize());
}

void EqualizerWindowCore::layOutFor(double factor)
{
    resizeFor(factor);
    // Must stand between the resize and updateLayout, which measures everything from the content's
    // width and height. A hidden window would not bring its children to the new size by itself.
    if (isHidden())
        layOutWhileHidden(this);
    updateLayout(factor);
}

void EqualizerWindowCore::layoutGrid(const GridShares& shares, QWidget* column, QLayout* grid) const
{
    const int width = column->width();
    const int height = column->height();
    // Side margins follow the column's width, top and bottom its height. In a column 84 wide, a
    // left share of 0.1 gives 8 pixels.
    grid->setContentsMargins(share(shares.left, width), share(shares.top, height), share(shares.right, width),
                             share(shares.bottom, height));
    if (shares.spacing >= 0)
        grid->setSpacing(share(shares.spacing, width));
}

void EqualizerWindowCore::updateLayout(double factor)
{
    EqualizerWindowForm& f = *mForm;
    const int w = mContent->width();
    const int h = mContent->height();
    f.horizontalLayout_2->setContentsMargins(share(0.04, w), 0, share(0.04, w), share(0.05, w));
    f.horizontalLayout_2->setSpacing(share(0.0161, w));
    f.widgetLeft->setFixedWidth(share(0.161, w));
    f.widgetRight->setFixedWidth(share(0.161, w));
    f.widgetTop->setFixedHeight(share(0.11, h));
    // setFixedHeight takes effect at once, so this is already the new height, and both buttons and
    // the title label are sized from it.
    const int t = f.widgetTop->height();
    f.buttonSwitch->setFixedSize(share(0.4, t), share(0.4, t));
    f.buttonClose->setFixedSize(share(0.35, t), share(0.35, t));
    f.horizontalLayout->setContentsMargins(share(0.0161, w), share(0.009, w), share(0.0161, w), 0);
    f.horizontalLayout->activate();
    // The columns' heights follow from the title row and margins just set;
    // a hidden window's layout would give them only when it is shown.
    f.verticalLayout->activate();

    // From here on the column sizes are read, so this part cannot move above the two activate
    // calls.
    layoutGrid(mLook.inputGrid, f.widgetLeft, f.gridLayout_6);
    layoutGrid(mLook.outputGrid, f.widgetRight, f.gridLayout_7);
    const int leftWidth = f.widgetLeft->width();
    const int rightWidth = f.widgetRight->width();
    f.label->setFixedHeight(share(0.0863, f.widgetLeft->height()));
    mInputMeter->setFixedWidth(share(0.4, leftWidth));
    f.label_2->setFixedHeight(share(0.0863, f.widgetRight->height()));
    mOutputMeter->setFixedWidth(share(0.4, rightWidth));
    // mFont still has the point size the previous layout ended with, and the meters get that one.
    // Moving this call below the fitting would change their text size.
    setMeterFonts(mFont);
    if (mInputFader)
        mInputFader->setFixedWidth(share(0.25, leftWidth));
    mOutputFader->setFixedWidth(share(0.25, rightWidth));
    f.labelTitle->setFixedHeight(share(0.5, t));

    GlobalFont& fonts = GlobalFont::instance();
    // One font object is refitted three times, each fit starting from the last. The faders
    // therefore end up with the size found for label_2, and the next layout starts from it too.
    mFont.setPointSize(fonts.getSuitablePointSize(mFont, share(0.9, f.labelTitle->height())));
    f.labelTitle->setFont(mFont);
    mFont.setPointSize(fonts.getSuitablePointSize(mFont, share(0.5, f.label->height())));
    f.label->setFont(mFont);
    mFont.setPointSize(fonts.getSuitablePointSize(mFont, share(0.5, f.label_2->height())));
    f.label_2->setFont(mFont);
    if (mInputFader)
        mInputFader->setFont(mFont);
    mOutputFader->setFont(mFont);

    // The heights and fonts set since the first activate may have changed what the layout needs.
    // Running it again here settles the form before the panel scales itself, instead of leaving
    // that to the event loop.
    f.verticalLayout->activate();
    f.widgetEqPanel->setScaleFactor(factor);
}

void EqualizerWindowCore::paintEvent(QPaintEvent*)
{
    paintBackground(mLook.background);
}

void EqualizerWindowCore::showEvent(QShowEvent*)
{
}

// ---- Workspace --------------------------------------------------------------

QString EqualizerWindowCore::bandText(const EqWidgetItemData& data)
{
    // The field order is the one loadItems applies by position, so the two must change together.
    // Type "1", gain -3.5, frequency 1000, Q 0.7, enabled gives "1|-3.5|1000|0.7|1".
    return QStringList { data.type, number(data.gain), number(data.freq), number(data.q),
                         data.enabled ? QStringLiteral("1") : QStringLiteral("0") }
        .join(u'|');
}

QString EqualizerWindowCore::bandTextProblem(const QStringList& fields)
{
    // The count is checked first because the tests below index the fields directly.
    if (fields.size() != 5)
        return QStringLiteral("not five fields");
    static const QStringList types { QString(), "0", "1", "2", "3", "4" };
    if (!types.contains(fields[0]))
        return QStringLiteral("unknown type");
    // The first and last entries serve as limits, which holds only while both tables are in
    // ascending order.
    const QList<float>& frequencies = EqWidgetIem::frequencyTable();
    const QList<float>& qs = EqWidgetIem::qTable();
    for (const QString& problem :
         { rangeProblem("gain", fields[1], EqWidgetIem::kGainLowest, EqWidgetIem::kGainHighest),
           rangeProblem("frequency", fields[2], frequencies.first(), frequencies.last()),
           rangeProblem("Q", fields[3], qs.first(), qs.last()) }) {
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

void EqualizerWindowCore::saveValue(QAnyStringView key, const QVariant& value)
{
    // Calls to saveValue in this class and its windows land here, so this one test stops all their
    // writes. The base is named explicitly, as a plain call would recurse.
    if (mPageCurrent)
        WorkspaceObserver::saveValue(key, value);
}

void EqualizerWindowCore::saveItem(const EqWidgetItemData& data)
{
    // Band 3 is stored as "Eq@3". loadItems asks for the keys from 1 up to the panel's band count,
    // so the indexes have to start at 1.
    saveValue(QStringLiteral("Eq@%1").arg(data.index), bandText(data));
}

void EqualizerWindowCore::onAllItemDatasChanged()
{
    // Used when the panel replaces its bands together: each is stored first, then the panel sends
    // them all, so a listener that reads the workspace finds the new values.
    const QList<EqWidgetItemData> items = mForm->widgetEqPanel->getItemDatas();
    for (const EqWidgetItemData& item : items)
        saveItem(item);
    mForm->widgetEqPanel->emitAllItemAttributes();
}

void EqualizerWindowCore::loadItems()
{
    static const char* const attributes[] = { "Type", "Gain", "Freq", "Q", "Switch" };
    EqualizerPanelS1M1& eqPanel = *mForm->widgetEqPanel;
    const int count = int(eqPanel.getItemDatas().size());
    for (int band = 1; band <= count; ++band) {
        const QString key = QStringLiteral("Eq@%1").arg(band);
        const QString text = loadValue(key).toString();
        // A band with no stored text keeps what the panel already has, without a log line.
        if (text.isEmpty())
            continue;
        // Empty parts are kept because an empty type is allowed: a text that starts with "|" must
        // still split into five fields.
        const QStringList fields = text.split(u'|', Qt::KeepEmptyParts);
        const QString problem = bandTextProblem(fields);
        if (!problem.isEmpty()) {
            qWarning().noquote() << logPrefix("loadItems") + QStringLiteral("band %1 of %2 kept: %3 in \"%4\"")
                                                                  .arg(key, groupName(), problem, text);
            // A spoilt text is dropped as a whole, so a band never ends up with a mix of stored
            // and old fields.
            continue;
        }
        for (int field = 0; field < 5; ++field)
            eqPanel.setItemAttribute(QString::number(band), QLatin1String(attributes[field]), fields[field]);
    }
}

EqualizerWindowCore::GainStep EqualizerWindowCore::GainStep::wholeDecibels()
{
    // trunc cuts towards zero: 3.7 becomes 3 and -3.7 becomes -3.
    return { [](double gain) { return std::trunc(gain); }, QStringLiteral("a whole decibel") };
}

QString EqualizerWindowCore::storedGainText(const QString& key, double low, double high, double byDefault,
                                            const GainStep& step)
{
    const QVariant stored = loadValue(key);
    double gain = WorkspaceNumber::read(*this, key, stored, low, high, byDefault);
    // The result is not checked against the range again, so a step must not lead out of it.
    // Cutting towards zero cannot while both limits are whole numbers with zero between them.
    const double taken = step.taken(gain);
    if (taken != gain) {
        qWarning().noquote() << logPrefix("loadFromWorkspace")
                + QStringLiteral("%1/%2 \"%3\" is not %4, %5 taken")
                                  .arg(groupName(), key, stored.toString(), step.name)
                                  .arg(taken);
        gain = taken;
    }
    // Sent and stored as the number itself, so that every frame of the gain
    // reads it alike (a whole-decibel frame would read "1e1" as 0).
    const QString text = QString::number(gain);
    // A stored "1e1" reads as 10, needs no log line, and is rewritten as "10". A text already in
    // this form is left alone, so an ordinary load writes nothing here.
    if (stored.toString() != text)
        saveValue(key, text);
    return text;
}

void EqualizerWindowCore::loadFromWorkspace()
{
    EqualizerPanelS1M1& eqPanel = *mForm->widgetEqPanel;
    // A group counts as new while the key bearing its own name is absent; the value itself does
    // not matter. The defaults are written out first and then read back by the same code that
    // loads an old group.
    if (!loadValue(groupName()).isValid()) {
        eqPanel.setItemDatas({});
        saveValue(groupName(), true);
        for (const ToggleKey& toggle : kToggleKeys)
            saveValue(toggle.key, toggle.byDefault ? 1 : 0);
        saveValue("Switch", 0);
        storeGainDefaults();
        saveValue("Expanded", mLook.expandedByDefault ? 1 : 0);
        // Read after setItemDatas, so what is stored is the state the panel has once it was given
        // the empty list.
        const QList<EqWidgetItemData> items = eqPanel.getItemDatas();
        for (const EqWidgetItemData& item : items)
            saveItem(item);
    }
    loadItems();
    for (const ToggleKey& toggle : kToggleKeys)
        (eqPanel.*toggle.apply)(loadValue(toggle.key).toInt() != 0);
    eqPanel.updateAllItems();
    showStoredGains();
    const bool on = loadValue("Switch").toBool();
    mForm->buttonSwitch->setChecked(on);
    eqPanel.setExpanded(loadValue("Expanded").toBool());
    reimportCurves();
    // Sending comes last, once the window shows the whole group. emitStoredGains relies on the
    // texts showStoredGains left behind.
    eqPanel.emitAllItemAttributes();
    emitAttribute(QStringLiteral("Switch"), on ? QStringLiteral("1") : QStringLiteral("0"));
    emitStoredGains();
}

const char* EqualizerWindowCore::panelStateKey(const QString& attribute)
{
    // "StateTarget" gives "EQStateTarget", while "Expanded" is its own key. Callers must test for
    // null before using the result; the other pointers are string literals and stay valid.
    for (const ToggleKey& toggle : kToggleKeys) {
        if (attribute == QLatin1String(toggle.panelAttribute))
            return toggle.key;
    }
    return attribute == QLatin1String("Expanded") ? "Expanded" : nullptr;
}
