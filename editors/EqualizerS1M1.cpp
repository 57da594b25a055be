/*
 * Adds an input and an output gain, each with a fader and a meter, to the shared equaliser window,
 * and keeps copies of imported curves beside the workspace file. A fader move is stored in the
 * workspace and emitted as equal left and right attributes. A load runs the other way:
 * showStoredGains turns the stored gains into texts, sets the faders from them and keeps them, and
 * emitStoredGains then sends those same texts. Imported curve files are copied as the panel
 * reports them, and reimportCurves reads the copies back.
 */
#include "editors/EqualizerS1M1.h"

#include "app/WorkspaceFiles.h"
#include "app/WorkspaceSubject.h"
#include "device/ReportRange.h"
#include "editors/EqualizerPanelS1M1.h"
#include "widgets/controls/VSliderS1M2.h"
#include "widgets/display/VolumeMeterS1M5.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

EqualizerWindowCore::Look headphoneLook()
{
    const EqualizerWindowCore::GridShares grid { 0.08, 0.026, 0, 0.05, 0.05 };
    return { QStringLiteral(":/Icon/EqBackgroundOut.svg"), grid, grid, true };
}

VolumeMeterS1M5* headphoneMeter(const char* name, QWidget* parent)
{
    auto* meter = new VolumeMeterS1M5(parent);
    meter->setObjectName(name);
    meter->setScaleLineHidden(true);
    meter->setHeightRatio(2, 1, 95, 2);
    meter->setWidthRatio(35, 15, 15, 10, 15);
    return meter;
}

// The limits run from the top of the fader down. The input fader passes 0, 0, -60, -60, so its
// thresholds coincide with its ends, while the output fader passes 9, -10, -52, -90. The
// constructor connects valueChanged only after this returns, so setting the default here neither
// stores nor emits a gain.
VSliderS1M2* headphoneFader(const char* name, QWidget* parent, int maximum, int threshold1, int threshold2, int minimum, float byDefault)
{
    auto* fader = new VSliderS1M2(parent);
    fader->setObjectName(name);
    fader->setRange(maximum, threshold1, threshold2, minimum).setDefault(byDefault).setLayoutPercents(5, 4, 89);
    fader->setValue(byDefault);
    return fader;
}

} // namespace

EqualizerS1M1::EqualizerS1M1(const QString& name, QWidget* parent)
    : EqualizerWindowCore(name, parent, headphoneLook())
{
    QWidget* content = contentWidget();
    mInputMeter = headphoneMeter("widgetMeter", content);
    mInputFader = headphoneFader("slider", content, 0, 0, -60, -60, kInputDefault);
    mOutputMeter = headphoneMeter("widgetMeter2", content);
    mOutputFader = headphoneFader("slider_2", content, 9, -10, -52, -90, kOutputDefault);
    placeControls(mInputMeter, mInputFader, mOutputMeter, mOutputFader);

    // An imported pre-gain is only handed to the fader here; storing it, passing it to the panel
    // and emitting it belong to onInputMoved.
    connect(&panel(), &EqualizerPanelS1M1::importPreGain, this,
            [this](double preGain) { mInputFader->setValue(float(preGain)); });
    connect(mInputFader, &VSliderS1M2::valueChanged, this, &EqualizerS1M1::onInputMoved);
    connect(mOutputFader, &VSliderS1M2::valueChanged, this, &EqualizerS1M1::onOutputMoved);
}

EqualizerS1M1::~EqualizerS1M1() = default;

// ---- Gains and meters -------------------------------------------------------

void EqualizerS1M1::onInputMoved(float value)
{
    // The conversion cuts towards zero, so -3.7 becomes -3. The same whole number goes to the
    // workspace, the curve and both attributes, which keeps them in agreement.
    const int gain = int(value);
    saveValue("GainInput", gain);
    panel().setPreGain(gain);
    emitAttribute(QStringLiteral("GainInputLeft"), QString::number(gain));
    emitAttribute(QStringLiteral("GainInputRight"), QString::number(gain));
}

// Unlike the input gain, this one is not passed to the panel, so the curves do not follow it.
void EqualizerS1M1::onOutputMoved(float value)
{
    const int gain = int(value);
    saveValue("GainOutput", gain);
    emitAttribute(QStringLiteral("GainOutputLeft"), QString::number(gain));
    emitAttribute(QStringLiteral("GainOutputRight"), QString::number(gain));
}

// Left and right share one fader, so the later of the two calls decides what it shows.
void EqualizerS1M1::setGainInputLeft(float dB)
{
    mInputFader->setValue(dB);
}

void EqualizerS1M1::setGainInputRight(float dB)
{
    mInputFader->setValue(dB);
}

// The fader takes the gain within its range, and what it shows is stored.
void EqualizerS1M1::setOutputGain(float dB)
{
    const double low = mOutputFader->minimum();
    const double high = mOutputFader->maximum();
    // With the range set in the constructor, 12 dB is brought down to 9 and -95 up to -90.
    mOutputFader->setValue(float(ReportRange::clamp(double(dB), low, high, "EqualizerS1M1::setOutputGain")));
    saveValue("GainOutput", mOutputFader->value());
}

void EqualizerS1M1::setGainOutputLeft(float dB)
{
    setOutputGain(dB);
}

void EqualizerS1M1::setGainOutputRight(float dB)
{
    setOutputGain(dB);
}

// The meter has two level setters; on both meters this window uses the gained one for the left
// channel and the origin one for the right.
void EqualizerS1M1::setMeterInputLeft(int level)
{
    mInputMeter->setVolumeGained(level);
}

void EqualizerS1M1::setMeterInputRight(int level)
{
    mInputMeter->setVolumeOrigin(level);
}

void EqualizerS1M1::setMeterOutputLeft(int level)
{
    mOutputMeter->setVolumeGained(level);
}

void EqualizerS1M1::setMeterOutputRight(int level)
{
    mOutputMeter->setVolumeOrigin(level);
}

// ---- Workspace --------------------------------------------------------------

void EqualizerS1M1::setMeterFonts(const QFont& font)
{
    mInputMeter->setFont(font);
    mOutputMeter->setFont(font);
}

// The function is kept and called each time storeGainDefaults runs, so whatever it captures must
// stay valid until then. An empty function or an invalid result selects kOutputDefault.
void EqualizerS1M1::setNewGroupOutputGain(std::function<QVariant()> linked)
{
    mNewGroupOutputGain = std::move(linked);
}

// Writes to the workspace only; the faders keep their positions until showStoredGains runs.
void EqualizerS1M1::storeGainDefaults()
{
    saveValue("GainInput", int(kInputDefault));
    // The load that follows reads it into the fader's range like any stored gain.
    const QVariant linked = mNewGroupOutputGain ? mNewGroupOutputGain() : QVariant();
    saveValue("GainOutput", linked.isValid() ? linked : QVariant(int(kOutputDefault)));
}

void EqualizerS1M1::showStoredGains()
{
    // The input gain is held to whole decibels, as onInputMoved does, while the output gain gets
    // the fader's own snapping as its step rule.
    mStoredInput = storedGainText(QStringLiteral("GainInput"), mInputFader->minimum(), mInputFader->maximum(), kInputDefault,
                                  GainStep::wholeDecibels());
    // The output frame takes fractions: what is sent is the fader's step.
    const GainStep outputStep { [this](double gain) { return double(mOutputFader->snapped(float(gain))); },
                                QStringLiteral("a step of its fader") };
    mStoredOutput = storedGainText(QStringLiteral("GainOutput"), mOutputFader->minimum(), mOutputFader->maximum(), kOutputDefault,
                                   outputStep);
    const float input = mStoredInput.toFloat();
    mInputFader->setValue(input);
    // The curve shows the input gain that the load sends.
    panel().setPreGain(input);
    mOutputFader->setValue(mStoredOutput.toFloat());
}

// Sends the texts kept by the last showStoredGains, not the present fader positions. Fader moves
// do not update those texts, so this belongs straight after that call.
void EqualizerS1M1::emitStoredGains()
{
    emitAttribute(QStringLiteral("GainInputLeft"), mStoredInput);
    emitAttribute(QStringLiteral("GainInputRight"), mStoredInput);
    emitAttribute(QStringLiteral("GainOutputLeft"), mStoredOutput);
    emitAttribute(QStringLiteral("GainOutputRight"), mStoredOutput);
}

// ---- Curve copies -----------------------------------------------------------

QString EqualizerS1M1::copyPath(const char* suffix) const
{
    const WorkspaceSubject& workspaces = WorkspaceSubject::instance();
    // An empty path tells the callers that there is no workspace file to put a copy beside.
    if (!workspaces.isOpen() || workspaces.currentFile().isEmpty())
        return QString();
    // The object name keeps the copies of different windows apart in one folder: a window named
    // Eq1 with its workspace file in /work gets /work/Eq1_EQTargetFile.csv.
    return QFileInfo(workspaces.currentFile()).absolutePath() + QDir::separator() + objectName() + QLatin1String(suffix);
}

QString EqualizerS1M1::targetCopyPath() const
{
    return copyPath("_EQTargetFile.csv");
}

QString EqualizerS1M1::sourceCopyPath() const
{
    return copyPath("_EQSourceFile.csv");
}

void EqualizerS1M1::reimportCurves()
{
    const QString target = targetCopyPath();
    const QString source = sourceCopyPath();
    // One test serves both paths, since copyPath returns empty for both under the same conditions.
    if (target.isEmpty())
        return;
    for (const QString& copy : { target, source }) {
        QFile file(copy);
        // The test for existence must come first, because opening with WriteOnly would empty a
        // copy that is already there.
        if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::Text))
            file.close();
    }
    // An empty copy stands for no curve and is not imported. QFileInfo also gives size 0 for a
    // missing file, so a copy that could not be created is passed over too.
    if (QFileInfo(target).size() > 0)
        importTarget(target);
    if (QFileInfo(source).size() > 0)
        importSource(source);
}

void EqualizerS1M1::takePanelAttribute(const QString& attribute, const QString& value)
{
    in_widgetEqPanel_attributeChanged(objectName(), attribute, value);
}

void EqualizerS1M1::in_widgetEqPanel_attributeChanged(const QString&, const QString& attribute, const QString& value)
{
    // A null key means the attribute is not a panel state. It is then checked against the two
    // curve files, and anything else is ignored here.
    if (const char* key = panelStateKey(attribute))
        saveValue(key, value);
    else if (attribute == QLatin1String("TargetFile"))
        copyCurve(value, targetCopyPath());
    else if (attribute == QLatin1String("SourceFile"))
        copyCurve(value, sourceCopyPath());
}

void EqualizerS1M1::copyCurve(const QString& file, const QString& copy)
{
    // Without a workspace there is nowhere to copy to, and a curve read from the copy itself must
    // not be copied onto itself.
    if (copy.isEmpty() || WorkspaceFiles::isSameFile(file, copy))
        return;
    // A failure is only logged: the curve already imported is left alone, and the next
    // reimportCurves reads the earlier copy.
    if (!WorkspaceFiles::replaceWithCopy(file, copy))
        qWarning().noquote() << logPrefix("in_widgetEqPanel_attributeChanged")
                + QStringLiteral("could not copy %1 to %2; the previous copy is kept").arg(file, copy);
}
