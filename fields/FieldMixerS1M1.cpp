/*
 * Keeps the current mix, its solo count and its visible strips in step between the workspace
 * values, mModel and the strips. A load fills the model for each mix, then marks the label, shows
 * the strips and reports the state. A label click arrives through the core's signal and ends in
 * chooseMix; a strip's solo arrives in in_widgetList_attributeChanged and ends in countSolo.
 */
#include "fields/FieldMixerS1M1.h"

#include "strips/StripSend.h"
#include "strips/StripLoad.h"
#include "strips/mixer/MixerBase.h"

#include <QDebug>

namespace {

const QString kMixer = QStringLiteral("Mixer");
const QString kMixerAll = QStringLiteral("Mixer_All");
const QString kSoloState = QStringLiteral("_SoloState");
const QString kVisible = QStringLiteral("_Visible");

} // namespace

FieldMixerS1M1::FieldMixerS1M1(QWidget* parent, const QString& name)
    : StripBandShell(parent, name)
{
    // Listens to the core's signal, not to the one this class declares under the same name.
    // Reports emitted below use the latter, so they do not come back into this slot.
    connect(this, &StripBandCore::attributeChanged, this, &FieldMixerS1M1::in_widgetBase_attributeChanged,
            Qt::UniqueConnection);
}

FieldMixerS1M1& FieldMixerS1M1::setMixList(const QList<MixInfo>& mixes)
{
    for (const MixInfo& mix : mixes) {
        mModel.mixes.append(mix.objectName);
        // The empty entry is filled by setVisibleListDefault, which ignores mixes not yet in the
        // model; setMixList must therefore run first.
        mVisibleDefaults.insert(mix.objectName, {});
    }
    FieldMixerBase1::setMixList(mixes);
    return *this;
}

FieldMixerS1M1& FieldMixerS1M1::setWidgetList(const QList<MixerBase*>& strips)
{
    return StripBandShell::setWidgetList(QList<QWidget*>(strips.cbegin(), strips.cend()));
}

void FieldMixerS1M1::prepareStrip(QWidget* strip)
{
    if (auto* mixer = dynamic_cast<MixerBase*>(strip))
        mixer->setMixModel(mModel);
}

FieldMixerS1M1& FieldMixerS1M1::setVisibleListDefault(const QString& mix, const QList<MixerBase*>& strips)
{
    if (!mModel.mixes.contains(mix))
        return *this;
    // Names are read now, so the strips need their display names before this call.
    for (const MixerBase* strip : strips)
        mVisibleDefaults[mix].append(strip->stripName());
    return *this;
}

QList<MixerBase*> FieldMixerS1M1::mixers() const
{
    QList<MixerBase*> strips;
    for (QWidget* strip : widgetList()) {
        if (auto* mixer = dynamic_cast<MixerBase*>(strip))
            strips.append(mixer);
    }
    return strips;
}

QStringList FieldMixerS1M1::allStripNames() const
{
    QStringList names;
    for (const MixerBase* strip : mixers())
        names.append(strip->stripName());
    return names;
}

int FieldMixerS1M1::countedSoloCount(const QString& mix, const QString& shownText)
{
    int count = 0;
    for (MixerBase* strip : mixers()) {
        if (MixModel::shows(shownText, strip->stripName()))
            count += strip->storedSolosOfMix(mix);
    }
    keepCountedSolos("FieldMixerS1M1::countedSoloCount", mix + kSoloState, count);
    return count;
}

QStringList FieldMixerS1M1::shownNames(const QString& mix)
{
    // While hiding is off the stored list is left unread, not overwritten, so it is still there
    // when hiding is turned on.
    return isAdditionVisible() ? loadValue(mix + kVisible).toStringList() : allStripNames();
}

QString FieldMixerS1M1::storedCurrentMix()
{
    const QString stored = loadValue(kMixer).toString();
    // With no mixes at all, the stored text passes as it is, which also keeps first() below from
    // running on an empty list.
    if (mModel.mixes.contains(stored) || mModel.mixes.isEmpty())
        return stored;
    // Strips would store and send under keys the device ignores.
    const QString first = mModel.mixes.first();
    qWarning().noquote() << QStringLiteral("FieldMixerS1M1::storedCurrentMix //%1: stored Mixer \"%2\" names no "
                                           "mix, taking %3")
                                .arg(objectName(), stored, first);
    saveValue(kMixer, first);
    return first;
}

void FieldMixerS1M1::loadFromWorkspace()
{
    // value(0) gives an empty default when there are no mixes, where first() would not be allowed.
    StripLoad::Defaults defaults { { kMixer, mModel.mixes.value(0) } };
    for (const QString& mix : std::as_const(mModel.mixes)) {
        defaults.append({ mix + kSoloState, 0 });
        defaults.append({ mix + kVisible, mVisibleDefaults.value(mix) });
    }
    StripLoad::prepareGroup(*this, defaults);

    // Cleared so that no count or list from the previous load survives.
    mModel.soloCounts.clear();
    mModel.shownStrips.clear();
    // Must be settled before the loop, which compares each mix with it to reuse the names already
    // read.
    mModel.currentMix = storedCurrentMix();
    const QStringList currentNames = shownNames(mModel.currentMix);
    // The strips load after the band and read the counts as they send
    // every mix and show the current one.
    for (const QString& mix : std::as_const(mModel.mixes)) {
        const QString shown = MixModel::shownText(mix == mModel.currentMix ? currentNames : shownNames(mix));
        mModel.soloCounts.insert(mix, countedSoloCount(mix, shown));
        mModel.shownStrips.insert(mix, shown);
    }
    mModel.soloCount = mModel.soloCounts.value(mModel.currentMix);
    setSelectedMix(mModel.currentMix);
    setVisibleList(currentNames);

    emit attributeChanged(kMixerAll, StripSend::saveAttribute(kMixer), mModel.currentMix);
    for (const QString& mix : std::as_const(mModel.mixes))
        emit attributeChanged(kMixerAll, StripSend::saveAttribute(mix + kSoloState),
                              QString::number(mModel.soloCounts.value(mix)));
}

void FieldMixerS1M1::settingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    retitle(attribute, value, QStringLiteral("Mixer"), QStringLiteral("混音"));
}

void FieldMixerS1M1::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    // Only a label click carries "Mixer". Other reports go to keepVisibleList with the current
    // mix's key, so each mix keeps its own list.
    if (attribute == kMixer)
        chooseMix(value);
    else
        keepVisibleList(*this, objectName, attribute, value, mModel.currentMix + kVisible);
}

void FieldMixerS1M1::chooseMix(const QString& mix)
{
    // Changed before the strips are shown or hidden, because in_widgetBase_attributeChanged builds
    // its storage key from currentMix and would otherwise use the old mix.
    mModel.currentMix = mix;
    saveValue(kMixer, mix);
    const QStringList shown = shownNames(mix);
    // Recounted before selectMix, so the model already holds the new mix's count when the strips
    // switch.
    mModel.soloCount = countedSoloCount(mix, MixModel::shownText(shown));
    setVisibleList(shown);
    for (MixerBase* strip : mixers())
        strip->selectMix(mix);
    emit attributeChanged(kMixerAll, StripSend::saveAttribute(kMixer), mix);
}

void FieldMixerS1M1::in_widgetList_attributeChanged(QString objectName, QString attribute, QString value)
{
    if (attribute == QLatin1String("Solo"))
        countSolo(objectName, value.toInt() != 0);
}

void FieldMixerS1M1::countSolo(const QString& strip, bool on)
{
    // A reference, so the steps below change the model itself, and do so before refreshMute is
    // called on the strips.
    int& count = mModel.soloCount;
    if (on) {
        // Only the first solo on and the last one off refresh the strips. Two strips going on and
        // then off take the count through 1, 2, 1, 0, with a refresh at the first 1 and at 0.
        if (++count == 1)
            refreshEveryStrip();
    } else if (count > 0) {
        if (--count == 0)
            refreshEveryStrip();
    } else {
        // The count stays at 0 rather than going negative; it is still saved and reported below.
        qWarning().noquote() << QStringLiteral("FieldMixerS1M1::countSolo //%1: a solo of %2 went off while none "
                                               "was counted in %3")
                                    .arg(objectName(), strip, mModel.currentMix);
    }
    const QString key = mModel.currentMix + kSoloState;
    saveValue(key, count);
    emit attributeChanged(kMixerAll, StripSend::saveAttribute(key), QString::number(count));
}

void FieldMixerS1M1::refreshEveryStrip()
{
    for (MixerBase* strip : mixers())
        strip->refreshMute();
}
