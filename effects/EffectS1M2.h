#pragma once

#include "effects/EffectStrip.h"
#include "strips/LastSent.h"
#include "widgets/controls/PushButtonS1M5.h"

#include <QMetaType>

class DialBase;

namespace Ui {
struct EffectS1M2;
}

// A reverb strip: the column of the noise-cancel strip with the source (NC,
// IN 1, IN 2, IN 1+2) and room-type (OFF, STU, LIVE, HALL) cluster and a
// Dry/Wet dial of 0 to 99, and beside it a part that the navigation tab folds
// out, with the Room and Decay dials (0 to 50). Every value is sent from the
// workspace, change-only, Room and Decay as whole numbers; disabled, only
// MUTE "1". Folding stores the mode and asks the field panel to lay its
// strips out again. No page places it; it can be made by its meta type.
class EffectS1M2 : public EffectStrip
{
    Q_OBJECT

public:
    static constexpr int kFoldedIn = 0;
    static constexpr int kFoldedOut = 1;
    static constexpr int kToggle = -1;
    static constexpr int kMinimumWidthFoldedOut = 160;
    static constexpr int kMinimumWidthFoldedIn = 88;

    Q_INVOKABLE explicit EffectS1M2(QWidget* parent = nullptr, const QString& name = QString());
    ~EffectS1M2() override;

    // 0 folds in, 1 folds out, -1 toggles; the current mode does nothing.
    void setNavigationDisplayMode(int mode);
    int navigationDisplayMode() const { return mNavigationDisplayMode; }

    void apply() override;

protected:
    void paintEvent(QPaintEvent* event) override;

    StripLoad::Defaults keyDefaults() const override;
    void resetCaches() override;
    void showStored() override;
    void layoutStrip() override;

private slots:
    void in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M5::ButtonID button, bool state);
    void in_widgetDial_valueChanged(float value);
    void in_widgetDialRoom_valueChanged(float value);
    void in_widgetDialDecay_valueChanged(float value);
    void on_pushButtonNavigation_clicked();

private:
    float storedValue(const QString& key, const DialBase& knob);
    // The inset by which the right part reaches under the left one.
    int rightInset() const;
    void layoutRightPart(int left, int right, const ColumnRows& rows);

    Ui::EffectS1M2* ui;
    LastSent<QString> mLastReverbChannel;
    LastSent<QString> mLastReverbType;
    LastSent<float> mLastDryWet;
    LastSent<float> mLastRoom;
    LastSent<float> mLastDecay;
    LastSent<int> mLastMute;
    // -1 until the first load: neither layout.
    int mNavigationDisplayMode = -1;
};

Q_DECLARE_METATYPE(EffectS1M2*)
