#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "effects/EffectBase.h"

#include <QFont>
#include <QString>

#include <memory>

class NoiseReductionSection;

// The noise-reduction module of the Mobile page ("Effect_NC"): type NC1, NC2
// or Bypass and a level of 1 to 70 per type, kept in the workspace. A type
// click sends the type alone, a dial move the level alone. Device reports
// are stored and shown but leave the last-sent levels alone, so the next
// apply may send such a level back once. The whole module is one
// NoiseReductionSection, which the Live page's panel shares.
class EffectS1M3 : public EffectBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit EffectS1M3(QWidget* parent = nullptr, const QString& name = QStringLiteral("Effect_NC"));
    ~EffectS1M3() override;

    EffectS1M3& setName(const QString& name);
    EffectS1M3& setFont(const QFont& font);
    // While clear, a workspace load only resets the look and sends nothing.
    EffectS1M3& setStateFlag(bool on);

    // Device reports: store and show, never send.
    EffectS1M3& setNoiseReductionType(const QString& type, bool showLevel);
    EffectS1M3& setNoiseReduction(int level);

    void apply() override;
    void loadFromWorkspace() override;
    void settingsChanged(QString objectName, QString attribute, QString value) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onDialValueChanged(float value);
    void updateStyle();

    std::unique_ptr<NoiseReductionSection> mSection;
    QFont mFont;
    bool mStateFlag = true;
};
