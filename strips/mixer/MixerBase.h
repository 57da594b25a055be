#pragma once

#include "strips/LastSent.h"
#include "strips/Solo.h"

#include <QAnyStringView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

class QFrame;
class QLineEdit;
class QPushButton;
class QSize;
class StripCloseButton;
class StripNameField;
class WorkspaceObserver;
struct MixModel;

// The base of the mixer strips: one source as it feeds the mix that the
// mixer band has selected, sending the source's four crosspoint gains into
// every mix. It reads the band's mix model through four references, keeps
// the display name (the strip's name in the band) and the four flags, sends
// the crosspoints of the current mix change-only, and runs the frame of a
// workspace load (every other mix sent once, then the current one applied)
// and of a mix switch (nothing sent). A concrete strip derives from
// MixerBase, WorkspaceObserver and AppSettingsObserver, in that order, and
// gives its per-mix keys, its law and how it shows a mix.
class MixerBase : public Solo
{
    Q_OBJECT

public:
    // MLCL, MLCR, MRCL, MRCR: the source's left and right channel into the
    // mix's left side, then into its right side.
    using Crosspoints = std::array<int, 4>;
    using KeyDefaults = QList<QPair<QString, QVariant>>;

    static constexpr int GainFloor = -90;

    // A gain in dB as the device's linear fixed point: 33554432 is unity,
    // 0 at or below -90 dB.
    static qint64 linearGain(double db);
    // A linear value as a crosspoint, saturated to 32 bits.
    static int crosspoint(qint64 linear);
    // The four attribute names of a mix, in sending order.
    static QStringList crosspointAttributes(const QString& mix);

    explicit MixerBase(QWidget* parent = nullptr);
    ~MixerBase() override;

    // The band's mix model; not owned, set before the strip's first load.
    MixerBase& setCurrentMixRef(QString* mix);
    MixerBase& setMixListRef(QStringList* list);
    MixerBase& setMixCounterRef(QHash<QString, int>* counts);
    MixerBase& setMixStripsRef(QHash<QString, QString>* shown);
    // The four references and the Solo counter from one model.
    MixerBase& setMixModel(MixModel& model);

    // Object name, workspace group and settings observer name at once.
    MixerBase& setName(const QString& name);
    MixerBase& setStripName(const QString& name);
    MixerBase& setSaveNotify(bool on);
    // The flag alone: no report, no echo, no apply.
    MixerBase& setEnableState(bool on);
    // Reports the active solos when the state changes, stores the flag,
    // echoes it under the current mix and applies.
    MixerBase& setStripEnabled(bool on);
    MixerBase& setCloseAllowed(bool on);
    MixerBase& setLoaded(bool on);
    MixerBase& setChannelNameEditable(bool on);

    const QString& stripName() const { return mStripName; }
    bool isStripEnabled() const { return mEnabled; }
    bool isCloseAllowed() const { return mCloseAllowed; }
    bool isLoaded() const { return mLoaded; }
    bool isSaveNotify() const { return mSaveNotify; }

    QString currentMix() const;
    QStringList mixList() const;
    // 0 for a mix the band has no count of.
    int soloCountOfMix(const QString& mix) const;
    // Empty for a mix the band has no list of.
    QString visibleTextOfMix(const QString& mix) const;
    bool isShownInMix(const QString& mix) const;
    // The solos the strip's own load or mix switch shows on in mix: its
    // stored SOLOs of the set its stored Link makes active; none while its
    // group is new (the load writes the defaults over them).
    int storedSolosOfMix(const QString& mix);

    // Stores into the strip's workspace group and, with save-notify on,
    // echoes ("Save_" + key, text).
    void saveValue(QAnyStringView key, const QVariant& value);

    QLineEdit* nameField() const;
    StripCloseButton* closeButton() const;

    // Shows the values stored for mix; sends nothing.
    virtual void selectMix(const QString& mix) = 0;
    // Sends the changed crosspoints of the current mix; nothing until loaded.
    virtual void applyCrosspoints() = 0;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_soloStateChanged(QString objectName, bool state);

protected:
    struct FramedForm
    {
        QFrame* frame;
        QLineEdit* nameField;
    };
    // The form every mixer strip starts from: the strip's title, sizes and
    // expanding policy, a grid without spacing or margins holding the dark
    // rounded "frame", and in it the centred name field "lineEdit" with its
    // style and the close button "pushButtonClose", both attached below.
    FramedForm buildFramedForm(const QString& formName, const QSize& size, const QSize& minimumSize);

    // The kit's name field (emptied: the display name back) and close button
    // (its click reports (display name, "Hide", "1")).
    void attachNameField(QLineEdit* field);
    StripCloseButton* attachCloseButton(QLineEdit* nameField, QPushButton* button = nullptr);

    // The current mix, change-only; zeros while disabled.
    void sendCrosspoints(const Crosspoints& values);
    void resetCrosspoints();

    // The frame of every mixer strip's workspace load.
    void loadMixes();
    // The frame of a mix switch: the stored values shown, caches reset.
    void switchMix(const QString& mix);
    // Every mix but the current one, in list order, sent whatever was sent
    // before; with echoes, each mix's enable and keys come first.
    void sendOtherMixes(bool withEchoes);
    // A side muted in mix by the stored SOLO and MUTE of that side.
    bool isMutedInMix(const QString& mix, const QString& soloSuffix, const QString& muteSuffix);
    QVariant storedOfMix(const QString& mix, const QString& suffix);
    // A number of the mix through the workspace's checked reading.
    double storedNumberOfMix(const QString& mix, const QString& suffix, double low, double high, double byDefault);

    // The per-mix key suffixes with their defaults, in writing order.
    virtual KeyDefaults mixKeyDefaults() const = 0;
    // The stored SOLOs that are on in mix, of the active set.
    virtual int storedActiveSolos(const QString& mix) = 0;
    // The crosspoints of a mix that shows the strip, from its stored values.
    virtual Crosspoints storedCrosspoints(const QString& mix) = 0;
    // The stored values of mix on the controls without signals, and the
    // solo state through loadSoloState.
    virtual void showMix(const QString& mix) = 0;

private:
    WorkspaceObserver* observer();
    void echoMix(const QString& mix, bool enabled);
    void emitCrosspoints(const QString& mix, const Crosspoints& values);

    QString* mCurrentMix = nullptr;
    QStringList* mMixList = nullptr;
    QHash<QString, int>* mMixCounts = nullptr;
    QHash<QString, QString>* mMixStrips = nullptr;
    QString mStripName;
    bool mEnabled = false;
    bool mCloseAllowed = false;
    bool mLoaded = false;
    bool mSaveNotify = false;
    std::array<LastSent<int>, 4> mLastSent;
    QPointer<QLineEdit> mNameFieldWidget;
    QPointer<StripNameField> mNameField;
    QPointer<StripCloseButton> mCloseButton;
    WorkspaceObserver* mObserver = nullptr; // this strip's own workspace part
};
