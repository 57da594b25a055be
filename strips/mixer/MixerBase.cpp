/*
 * Turns a strip's stored and live values into crosspoint attributes and reports them through
 * attributeChanged, while the derived strip supplies the keys, the gain law and the display. Two
 * paths send: sendCrosspoints serves the current mix, passing through the loaded flag, the enabled
 * flag and the last-sent caches, and emitCrosspoints serves the other mixes past all three. A load
 * prepares the group, sends the other mixes, shows the current one and applies it last. The mix
 * data stays with the band and is read through pointers that may be null, in which case the
 * getters return empty values or zero.
 */
#include "strips/mixer/MixerBase.h"

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceNumber.h"
#include "app/WorkspaceObserver.h"
#include "driver/USBAudioAPI.h"
#include "strips/StripCloseButton.h"
#include "strips/StripCorners.h"
#include "strips/StripFrameForm.h"
#include "strips/StripLoad.h"
#include "strips/StripNameField.h"
#include "strips/StripSend.h"
#include "strips/mixer/MixModel.h"

#include <QDebug>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

const QString kChannelName = QStringLiteral("ChannelName");
const QString kEnable = QStringLiteral("_Enable");

} // namespace

qint64 MixerBase::linearGain(double db)
{
    return USBAudioAPI::dbToLinear(db, GainFloor);
}

// Saturates instead of wrapping, because a wrapped value would flip its sign. With unity at
// 33554432, a gain of 64 times unity is 2147483648, one above the largest int, and becomes
// 2147483647.
int MixerBase::crosspoint(qint64 linear)
{
    return int(qBound(qint64(std::numeric_limits<int>::min()), linear, qint64(std::numeric_limits<int>::max())));
}

QStringList MixerBase::crosspointAttributes(const QString& mix)
{
    return { mix + QStringLiteral("_GainMLCL"), mix + QStringLiteral("_GainMLCR"), mix + QStringLiteral("_GainMRCL"),
             mix + QStringLiteral("_GainMRCR") };
}

// The strip listens to its own solo signal, so a solo change leaves through the same slot that
// setStripEnabled calls directly.
MixerBase::MixerBase(QWidget* parent)
    : Solo(parent)
{
    connect(this, &Solo::soloStateChanged, this, &MixerBase::in_widgetBase_soloStateChanged, Qt::UniqueConnection);
}

MixerBase::~MixerBase()
{
    // The strip's workspace part is gone by now.
    mObserver = nullptr;
    // The form's children die after this base: the helpers that ask it for
    // its flags or store into it go first.
    delete mCloseButton.data();
    delete mNameField.data();
}

MixerBase& MixerBase::setCurrentMixRef(QString* mix)
{
    mCurrentMix = mix;
    return *this;
}

MixerBase& MixerBase::setMixListRef(QStringList* list)
{
    mMixList = list;
    return *this;
}

MixerBase& MixerBase::setMixCounterRef(QHash<QString, int>* counts)
{
    mMixCounts = counts;
    return *this;
}

MixerBase& MixerBase::setMixStripsRef(QHash<QString, QString>* shown)
{
    mMixStrips = shown;
    return *this;
}

// Hands over addresses, not copies: the model must stay in place for as long as the strip can read
// it, and later changes to it are seen without another call.
MixerBase& MixerBase::setMixModel(MixModel& model)
{
    setCurrentMixRef(&model.currentMix);
    setMixListRef(&model.mixes);
    setMixCounterRef(&model.soloCounts);
    setMixStripsRef(&model.shownStrips);
    setSoloCount(&model.soloCount);
    return *this;
}

// The workspace and settings parts belong to the derived class, so they are found by a cast at run
// time. Called before those bases are constructed, it would set the object name alone.
MixerBase& MixerBase::setName(const QString& name)
{
    setObjectName(name);
    if (auto* workspace = dynamic_cast<WorkspaceObserver*>(this))
        workspace->setGroupName(name);
    if (auto* settings = dynamic_cast<AppSettingsObserver*>(this))
        settings->setObserverName(name);
    return *this;
}

MixerBase& MixerBase::setStripName(const QString& name)
{
    mStripName = name;
    return *this;
}

MixerBase& MixerBase::setSaveNotify(bool on)
{
    mSaveNotify = on;
    return *this;
}

MixerBase& MixerBase::setEnableState(bool on)
{
    mEnabled = on;
    return *this;
}

// Works for both directions, and an unchanged state still echoes and applies. Disabling needs the
// apply as well, since that is what sends the zeros.
MixerBase& MixerBase::setStripEnabled(bool on)
{
    // Compared before mEnabled takes the new value. An unlinked strip with left and right SOLO on
    // reports twice, so a count kept by the receiver moves by two; a linked strip reports at most
    // once.
    if (on != mEnabled) {
        // The band counts only the solos of shown strips.
        const int activeSolos = isLinked() ? int(isSolo()) : int(isSoloLeft()) + int(isSoloRight());
        for (int solo = 0; solo < activeSolos; ++solo)
            in_widgetBase_soloStateChanged(objectName(), on);
    }
    mEnabled = on;
    if (mSaveNotify)
        StripSend::echo(*this, currentMix() + kEnable, on);
    applyCrosspoints();
    return *this;
}

MixerBase& MixerBase::setCloseAllowed(bool on)
{
    mCloseAllowed = on;
    return *this;
}

// Opens or shuts the gate that sendCrosspoints checks; nothing is sent here, so a caller that
// opens it has to apply by itself.
MixerBase& MixerBase::setLoaded(bool on)
{
    mLoaded = on;
    return *this;
}

MixerBase& MixerBase::setChannelNameEditable(bool on)
{
    if (mNameFieldWidget)
        mNameFieldWidget->setEnabled(on);
    return *this;
}

QString MixerBase::currentMix() const
{
    return mCurrentMix ? *mCurrentMix : QString();
}

QStringList MixerBase::mixList() const
{
    return mMixList ? *mMixList : QStringList();
}

int MixerBase::soloCountOfMix(const QString& mix) const
{
    return mMixCounts ? mMixCounts->value(mix, 0) : 0;
}

QString MixerBase::visibleTextOfMix(const QString& mix) const
{
    return mMixStrips ? mMixStrips->value(mix) : QString();
}

// Looks up the display name, not the object name under which attributes are reported; the band's
// list has to hold the same text.
bool MixerBase::isShownInMix(const QString& mix) const
{
    return MixModel::shows(visibleTextOfMix(mix), mStripName);
}

// The check comes first because a new group has no stored solos to count yet.
int MixerBase::storedSolosOfMix(const QString& mix)
{
    return StripLoad::holdsStoredGroup(observer()) ? storedActiveSolos(mix) : 0;
}

// A load asks some thirty times a strip: the cast across the strip's bases is
// made once the strip is whole (none is found while it is being made).
WorkspaceObserver* MixerBase::observer()
{
    // A failed cast isn't remembered, so a call made too early does no lasting harm: the next one
    // tries again. Callers must still handle null.
    if (!mObserver)
        mObserver = dynamic_cast<WorkspaceObserver*>(this);
    if (!mObserver)
        qWarning().noquote() << "MixerBase::observer //" + objectName() + " keeps no workspace group";
    return mObserver;
}

// Without a workspace group the value is dropped, and no echo goes out either.
void MixerBase::saveValue(QAnyStringView key, const QVariant& value)
{
    if (WorkspaceObserver* workspace = observer())
        StripSend::store(*this, *workspace, mSaveNotify, key.toString(), value);
}

QLineEdit* MixerBase::nameField() const
{
    return mNameFieldWidget;
}

StripCloseButton* MixerBase::closeButton() const
{
    return mCloseButton;
}

MixerBase::FramedForm MixerBase::buildFramedForm(const QString& formName, const QSize& size, const QSize& minimumSize)
{
    if (objectName().isEmpty())
        setObjectName(formName);
    QFrame* frame = StripFrameForm::build(this, size, minimumSize);
    auto* closeButton = new QPushButton(frame);
    closeButton->setObjectName(QStringLiteral("pushButtonClose"));
    auto* lineEdit = new QLineEdit(frame);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setAlignment(Qt::AlignCenter);
    StripCorners::mark(frame, nullptr, lineEdit, 8);
    attachNameField(lineEdit);
    attachCloseButton(lineEdit, closeButton);
    return { frame, lineEdit };
}

// Replaces an earlier helper, so a second call doesn't leave two of them storing edits. The lambda
// reads mStripName when asked, so a later setStripName is picked up.
void MixerBase::attachNameField(QLineEdit* field)
{
    delete mNameField.data();
    mNameFieldWidget = field;
    mNameField = new StripNameField(this, field, [this] { return mStripName; });
    connect(mNameField, &StripNameField::nameEdited, this,
            [this](const QString& text) { saveValue(kChannelName, text); });
}

// The condition is evaluated when the helper asks, so changes to either flag need no new call
// here. Hiding is just reported; the strip doesn't hide itself.
StripCloseButton* MixerBase::attachCloseButton(QLineEdit* nameField, QPushButton* button)
{
    delete mCloseButton.data();
    mCloseButton = new StripCloseButton(this, nameField, [this] { return mEnabled && mCloseAllowed; }, button);
    connect(mCloseButton, &StripCloseButton::hideRequested, this,
            [this] { emit attributeChanged(mStripName, QStringLiteral("Hide"), QStringLiteral("1")); });
    return mCloseButton;
}

void MixerBase::in_widgetBase_soloStateChanged(QString objectName, bool state)
{
    emit attributeChanged(objectName, QStringLiteral("Solo"), StripText::of(state));
}

// The gate keeps half-loaded control values from going out. Index 0 to 3 ties together the value,
// its cache and its attribute name, so the order in crosspointAttributes must match that of
// Crosspoints. While disabled, zeros pass through the same caches, so enabling again sends the
// real values that differ from zero.
void MixerBase::sendCrosspoints(const Crosspoints& values)
{
    if (!mLoaded)
        return;
    const QStringList attributes = crosspointAttributes(currentMix());
    for (size_t index = 0; index < values.size(); ++index)
        StripSend::changed(*this, mLastSent[index], attributes.at(int(index)), mEnabled ? values[index] : 0);
}

// The caches hold no mix name. Without a reset, a value equal to the previous mix's would be taken
// as already sent and the new mix would miss it.
void MixerBase::resetCrosspoints()
{
    for (LastSent<int>& cache : mLastSent)
        cache.reset();
}

// Leaves the caches alone, as they describe the current mix; writing other mixes' values into them
// would suppress or repeat sends there.
void MixerBase::emitCrosspoints(const QString& mix, const Crosspoints& values)
{
    const QStringList attributes = crosspointAttributes(mix);
    for (size_t index = 0; index < values.size(); ++index)
        emit attributeChanged(objectName(), attributes.at(int(index)), StripText::of(values[index]));
}

QVariant MixerBase::storedOfMix(const QString& mix, const QString& suffix)
{
    WorkspaceObserver* workspace = observer();
    return workspace ? workspace->loadValue(mix + suffix) : QVariant();
}

double MixerBase::storedNumberOfMix(const QString& mix, const QString& suffix, double low, double high,
                                    double byDefault)
{
    WorkspaceObserver* workspace = observer();
    return workspace ? WorkspaceNumber::read(*workspace, mix + suffix, low, high, byDefault) : byDefault;
}

// With one solo in the mix, a side with SOLO off is muted even if its MUTE is off, and a side with
// both on is heard. With no solos, MUTE decides.
bool MixerBase::isMutedInMix(const QString& mix, const QString& soloSuffix, const QString& muteSuffix)
{
    return MixModel::sideMuted(soloCountOfMix(mix), storedOfMix(mix, soloSuffix).toBool(),
                               storedOfMix(mix, muteSuffix).toBool());
}

void MixerBase::echoMix(const QString& mix, bool enabled)
{
    StripSend::echo(*this, mix + kEnable, enabled);
    for (const auto& [suffix, fallback] : mixKeyDefaults()) {
        const QVariant stored = storedOfMix(mix, suffix);
        // Booleans read back as text after a restart; their echo is "1"/"0".
        StripSend::echo(*this, mix + suffix,
                        fallback.typeId() == QMetaType::Bool ? QVariant(stored.toBool()) : stored);
    }
}

// A mix that doesn't show the strip gets four zeros, which clears crosspoints it may have had, and
// its stored values aren't consulted for them.
void MixerBase::sendOtherMixes(bool withEchoes)
{
    const QString current = currentMix();
    for (const QString& mix : mixList()) {
        if (mix == current)
            continue;
        const bool shown = isShownInMix(mix);
        const Crosspoints values = shown ? storedCrosspoints(mix) : Crosspoints {};
        if (withEchoes && mSaveNotify)
            echoMix(mix, shown);
        emitCrosspoints(mix, values);
    }
}

// The order matters: defaults are in place before values are read, and the gate stays shut until
// the current mix is shown, so control changes on the way can't send.
void MixerBase::loadMixes()
{
    WorkspaceObserver* workspace = observer();
    if (!workspace)
        return;
    resetCrosspoints();
    mLoaded = false;
    const QString current = currentMix();

    const KeyDefaults keys = mixKeyDefaults();
    const QStringList mixes = mixList();
    StripLoad::Defaults defaults;
    // One entry for the channel name plus the keys of the mixes: three keys in two mixes make 7.
    defaults.reserve(1 + mixes.size() * keys.size());
    defaults.append({ kChannelName, mStripName });
    for (const QString& mix : mixes) {
        for (const auto& [suffix, value] : keys)
            defaults.append({ mix + suffix, value });
    }
    StripLoad::prepareGroup(*workspace, defaults);
    if (mNameFieldWidget)
        mNameFieldWidget->setText(workspace->loadValue(kChannelName).toString());

    sendOtherMixes(true);

    showMix(current);
    if (mSaveNotify) {
        StripSend::echo(*this, kChannelName, workspace->loadValue(kChannelName));
        echoMix(current, mEnabled);
    }
    mLoaded = true;
    // The caches were reset above, so this apply sends the current mix in full rather than just
    // differences.
    applyCrosspoints();
}

// The gate is shut while the controls change, so showing the stored values sends nothing. The
// caches are reset because they hold values of the mix shown before; the next apply starts afresh.
void MixerBase::switchMix(const QString& mix)
{
    mLoaded = false;
    showMix(mix);
    mLoaded = true;
    resetCrosspoints();
}
