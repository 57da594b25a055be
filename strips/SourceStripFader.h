#pragma once

#include <QFont>
#include <QObject>

#include <functional>

class QWidget;
class VSliderS1M1;
class VSliderS1M2;

// One fader of a loopback or output strip behind one face: the loopback
// strips' faders of whole decibels (VSliderS1M1) and the output strips'
// banded faders (VSliderS1M2). Values are floats either way; a whole-decibel
// fader takes them truncated.
class SourceStripFader
{
public:
    enum class Kind { WholeDecibels, Banded };

    SourceStripFader(Kind kind, QWidget* parent, const QString& objectName);

    QWidget* widget() const;
    Kind kind() const { return mKind; }
    float value() const;
    // Silent, as the faders' own setters are.
    void setValue(float value);
    float defaultValue() const { return mDefault; }
    void setDefault(float value);
    // Whole decibels: the minimum and maximum; banded: the maximum, the two
    // step thresholds and the minimum.
    void setRange(int maximum, int threshold1, int threshold2, int minimum);
    int minimum() const { return mMinimum; }
    int maximum() const { return mMaximum; }
    // The value as the workspace keeps it: an integer or a float.
    QVariant stored(float value) const;
    // Runs changed with every value the user gives, while context lives.
    void onChanged(QObject* context, std::function<void(float)> changed);

private:
    Kind mKind;
    VSliderS1M1* mWhole = nullptr;
    VSliderS1M2* mBanded = nullptr;
    float mDefault = 0;
    int mMinimum = 0;
    int mMaximum = 0;
};
