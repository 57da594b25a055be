#pragma once

#include "app/AppSettingsObserver.h"
#include "effects/EffectBase.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

class CompressorFrontSection;

// The compressor module of the Mobile page ("Effect_Compressor"): a front for
// the compressor dialog. It shows the dialog's transfer curve, a bypass
// button, the Threshold and Gain knobs and MORE, which opens or closes the
// dialog. Its user changes ("Bypass", "Threshold", "Gain", "Show") go to the
// main window, which hands them to the dialog; the dialog stores and sends
// them and mirrors its state back through the setters. The module keeps no
// workspace values and sends nothing to the device itself. The whole module
// is one CompressorFrontSection, which the Live page's panel shares.
class EffectS1M5 : public EffectBase, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit EffectS1M5(QWidget* parent = nullptr, const QString& name = QStringLiteral("Effect_Compressor"));
    ~EffectS1M5() override;

    EffectS1M5& setName(const QString& name);
    EffectS1M5& setFont(const QFont& font);

    // Show the value without the control's signal; report it only with emitSignal.
    EffectS1M5& setBypass(bool bypassed, bool emitSignal);
    // A value outside the knob's range leaves the knob as it is.
    EffectS1M5& setThreshold(float db, bool emitSignal);
    EffectS1M5& setGain(float db, bool emitSignal);

    void settingsChanged(QString objectName, QString attribute, QString value) override;

public slots:
    // The dialog's curve, connected to its updateChart on the GUI thread.
    void setCompressCurve(QList<QPointF>& CurveGreen, QList<QPointF>& CurveRed, QList<QPointF>& CurveGray,
                          QPointF& handle, const QString& shownHandle, const QString& hiddenHandle);
    // Nothing to send: the dialog sends for the module.
    void apply() override {}

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateStyle();

    std::unique_ptr<CompressorFrontSection> mSection;
    QFont mFont;
};
