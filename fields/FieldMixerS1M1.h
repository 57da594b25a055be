#pragma once

#include "fields/FieldMixerBase1.h"
#include "fields/StripBandShell.h"
#include "strips/mixer/MixModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class MixerBase;

// FieldMixerBase1 in the open workspace, titled "Mixer" / "混音": it owns
// the mix model its strips follow (current mix, per-mix solo counts and
// shown strips), keeps "Mixer" and per mix "<Mix>_SoloState" and
// "<Mix>_Visible", switches the mix when a label is chosen, and counts the
// solos of the current mix; a load and a mix switch count the SOLOs the shown
// strips keep rather than trusting a stored count. Its own signal carries
// ("Mixer_All", "Save_Mixer", mix) and ("Mixer_All", "Save_<Mix>_SoloState",
// count).
class FieldMixerS1M1 : public StripBandShell<FieldMixerS1M1, FieldMixerBase1>
{
    Q_OBJECT

public:
    explicit FieldMixerS1M1(QWidget* parent = nullptr, const QString& name = QString());

    FieldMixerS1M1& setMixList(const QList<MixInfo>& mixes);
    // Set hiding (setAdditionVisible) first: the strips read it here.
    FieldMixerS1M1& setWidgetList(const QList<MixerBase*>& strips);
    // The display names a new workspace group gets as mix's "_Visible".
    FieldMixerS1M1& setVisibleListDefault(const QString& mix, const QList<MixerBase*>& strips);

    const MixModel& mixModel() const { return mModel; }
    QStringList visibleListDefault(const QString& mix) const { return mVisibleDefaults.value(mix); }

    void loadFromWorkspace() override;
    void settingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
    void in_widgetList_attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void prepareStrip(QWidget* strip) override;

private:
    QList<MixerBase*> mixers() const;
    QStringList allStripNames() const;
    // The SOLOs stored on in mix among the strips it shows (shownText, the
    // MixModel text of its shownNames); a stored count that differs is
    // replaced.
    int countedSoloCount(const QString& mix, const QString& shownText);
    // The stored list of a mix, or every strip while hiding is off.
    QStringList shownNames(const QString& mix);
    QString storedCurrentMix();
    void chooseMix(const QString& mix);
    void countSolo(const QString& strip, bool on);
    void refreshEveryStrip();

    MixModel mModel;
    QHash<QString, QStringList> mVisibleDefaults;
};
