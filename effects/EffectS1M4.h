#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "effects/EffectBase.h"

#include <QFont>
#include <QString>

#include <memory>

class ReverbSection;

// The reverb module of the Mobile page ("Effect_Reverb"): type STUDIO, LIVE,
// HALL or Bypass, and per type a dry/wet mix, room size, decay and width kept
// in the workspace. A type click sends the type alone; a dial move sends every
// value of the current type not yet sent. Device reports are stored and shown
// but leave the last-sent values alone. The whole module is one
// ReverbSection, which the Live page's panel shares.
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
    void updateStyle();

    std::unique_ptr<ReverbSection> mSection;
    QFont mFont;
    bool mStateFlag = true;
};
