#pragma once

#include <QFont>
#include <QLineEdit>
#include <QSlider>
#include <QWidget>

#include <array>
#include <optional>

class QEvent;

// What the faders with a value box share: the box and the slider, the
// reporting switch that keeps owners' changes silent, the "-∞" choice, the
// vertical layout with its style sheets, and the slider keys they swallow.
class ValueBoxFader : public QWidget
{
    Q_OBJECT

public:
    ~ValueBoxFader() override;

protected:
    ValueBoxFader(QWidget* parent, Qt::Orientation orientation);

    // Runs change with reporting off, so the slider's change signal shows the
    // value without reporting it.
    template <class Change>
    void silently(Change change)
    {
        const bool reporting = mReporting;
        mReporting = false;
        change();
        mReporting = reporting;
    }

    // The slider position of a typed text without digits: "-∞" the minimum,
    // "+∞" the maximum, anything else (empty, a lone sign) the current one.
    // None when the text has digits.
    std::optional<int> positionWithoutDigits(const QString& text) const;
    // Value box above the slider by the layout percentages of the height.
    void layoutVertically();
    void styleValueBox(int radius);
    // Home, End, Page Up and Page Down: the faders take none of them.
    static bool isSwallowedKey(const QEvent* event);
    // Wheel turns in whole notches (120 units of angle delta), toward zero.
    static int wheelNotches(const QEvent* event);

    QLineEdit mLineEdit;
    QSlider mSlider;
    QFont mFont;
    bool mShowMinusInfinity = false;
    bool mReporting = true;
    std::array<int, 3> mLayoutPercents { 8, 2, 90 };
};
