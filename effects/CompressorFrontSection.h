#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class Chart;
class DialS1M1;
class EffectBase;
class QLabel;
class QLineEdit;
class QPushButton;
class QSize;
class QWidget;

// The compressor front of an effect module: the title, the transfer-curve
// chart, the bypass frame, the Threshold (-36 to 0 dB) and make-up Gain
// (0 to 36 dB) knobs with their captions, and MORE. It keeps nothing and
// sends nothing to the device itself: its user changes ("Bypass",
// "Threshold", "Gain", "Show") go out as the owner's attributes for the main
// window to hand to the compressor dialog, which mirrors its state and curve
// back through the setters. The Mobile page's compressor module is this
// front alone; the Live page's panel holds it as one of its sections.
class CompressorFrontSection
{
public:
    CompressorFrontSection(QWidget* parent, EffectBase& owner);

    CompressorFrontSection(const CompressorFrontSection&) = delete;
    CompressorFrontSection& operator=(const CompressorFrontSection&) = delete;

    // Show the value without the control's signal; report it only with emitSignal.
    void setBypass(bool bypassed, bool emitSignal);
    // A value outside the knob's range leaves the knob as it is.
    void setThreshold(float db, bool emitSignal);
    void setGain(float db, bool emitSignal);
    void setCompressCurve(const QList<QPointF>& green, const QList<QPointF>& red, const QList<QPointF>& gray,
                          const QPointF& handle, const QString& shownHandle, const QString& hiddenHandle);

    bool setLanguage(const QString& language);
    // The hand layout in a section of that size.
    void place(const QSize& size);

    QWidget* const bypassFrame;
    QPushButton* const buttonBypass;
    QLineEdit* const title;
    QLabel* const labelThreshold;
    QLabel* const labelThresholdSmall;
    DialS1M1* const dialThreshold;
    QLabel* const labelThresholdLarge;
    QLabel* const labelGain;
    QLabel* const labelGainMin;
    DialS1M1* const dialGain;
    QLabel* const labelGainMax;
    Chart* const chart;
    QPushButton* const buttonMore;

private:
    void showBypassPicture(bool bypassed);
    void emitValue(const QString& attribute, float value);

    EffectBase& mOwner;
};
