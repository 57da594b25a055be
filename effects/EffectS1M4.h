#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "effects/EffectBase.h"

#include <QFont>
#include <QString>

#include <array>
#include <climits>

namespace Ui {
struct EffectS1M4;
}

// The reverb module of the Mobile page ("Effect_Reverb"): type STUDIO, LIVE,
// HALL or Bypass, and per type a dry/wet mix, room size, decay and width kept
// in the workspace. A type click sends the type alone; a dial move sends every
// value of the current type not yet sent. Device reports are stored and shown
// but leave the last-sent values alone.
class EffectS1M4 : public EffectBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit EffectS1M4(QWidget* parent = nullptr, const QString& name = QStringLiteral("Effect_Reverb"));
    ~EffectS1M4() override;

    EffectS1M4& setName(const QString& name);
    EffectS1M4& setFont(const QFont& font);
    // While clear, a workspace load only resets the look and sends nothing.
    EffectS1M4& setStateFlag(bool on);

    // Device reports: store and show, never send. The width comes as 0 to 1.
    EffectS1M4& setReverbType(const QString& type, bool showValues);
    EffectS1M4& setDryWet(float value);
    EffectS1M4& setRoom(float value);
    EffectS1M4& setDecay(float value);
    EffectS1M4& setWidth(float value);

    void apply() override;
    void loadFromWorkspace() override;
    void settingsChanged(QString objectName, QString attribute, QString value) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // STUDIO, LIVE, HALL, Bypass; -1 for any other type.
    static int typeIndex(const QString& type);
    static QString keyOf(const QString& prefix, const QString& type);
    static QString getDryWetKey(const QString& type) { return keyOf(QStringLiteral("DryWet"), type); }
    static QString getDecayKey(const QString& type) { return keyOf(QStringLiteral("Decay"), type); }
    static QString getRoomKey(const QString& type) { return keyOf(QStringLiteral("Reverb"), type); }
    static QString getWidthKey(const QString& type) { return keyOf(QStringLiteral("Width"), type); }
    int getDryWet(const QString& type) { return int(storedFloat(getDryWetKey(type))); }
    int getDecay(const QString& type) { return int(storedFloat(getDecayKey(type))); }
    int getRoom(const QString& type) { return int(storedFloat(getRoomKey(type))); }
    float getWidth(const QString& type) { return storedFloat(getWidthKey(type)); }
    float storedFloat(const QString& key);
    void storeForCurrentType(const QString& key, float value);

    void onTypeClicked(const QString& type);
    void onBypassClicked(bool checked);
    void onDialValueChanged(const QString& key, float value);
    void sendChanged(std::array<int, 4>& sent, const QString& attribute, int value, int type);
    void showValuesOf(const QString& type);
    void updateDials(const QString& type, bool showValues);
    void updateTypeImage(const QString& type);
    void updateStyle();

    Ui::EffectS1M4* ui;
    QFont mFont;
    QString mLastType;
    QString mCurrentType;
    std::array<int, 4> mSentDryWet;
    std::array<int, 4> mSentDecay;
    std::array<int, 4> mSentRoom;
    std::array<float, 4> mSentWidth;
    bool mStateFlag = true;
    bool mApplyType = true;
};
