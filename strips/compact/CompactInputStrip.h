#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/LastSent.h"
#include "strips/StripLoad.h"
#include "strips/compact/OriginBase.h"
#include "widgets/controls/PushButtonS1M2.h"

#include <QFont>
#include <QSize>
#include <QString>

class HSliderS2M1;
class QFrame;
class QLineEdit;
class QPushButton;

// The one core of the low, wide compact input strips of the vertical origin
// band (InputS2M1, InputS2M2): the framed form with its name field, the
// checkable MUTE and the HSliderS2M1 gain, the "MUTE" and "GAIN" keys and
// caches, the load and apply. Unlike the other compact strips they send
// nothing at all while disabled and have no close button. A strip adds its
// own keys ahead of "MUTE" (ownDefaults, showOwnStored), what it sends before
// and after MUTE, and its layout.
class CompactInputStrip : public OriginBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    ~CompactInputStrip() override;

    void saveValue(QAnyStringView key, const QVariant& value) override { OriginBase::saveValue(key, value); }
    void loadFromWorkspace() override;
    void settingsChanged(QString objectName, QString attribute, QString value) override;

public slots:
    void apply() override;
    void on_buttonMute_clicked(bool checked);
    void on_slider_valueChanged(int value);
    void in_widgetPushButtonGroup2_buttonStateChanged(PushButtonS1M2::ButtonID button, bool state);

protected:
    struct Form {
        const char* className;
        const char* nameText;
        QSize minimumSize;
    };

    CompactInputStrip(QWidget* parent, const QString& name, const Form& form);

    QFrame* frame() const { return mFrame; }
    QLineEdit* nameEdit() const { return mLineEdit; }
    QPushButton* muteButton() const { return mButtonMute; }
    HSliderS2M1* slider() const { return mSlider; }
    const QFont& layoutFont() const { return mFont; }

    // Keys of the strip written after "ChannelName" and before "MUTE".
    virtual StripLoad::Defaults ownDefaults() const { return {}; }
    virtual void showOwnStored() { }
    virtual void resetOwnCaches() { }
    virtual void sendBeforeMute() { }
    virtual void sendAfterMute() { }

    // The name field's font at 0.4 of the size fitted to its width.
    void fitNameFont();
    // A point size scaled from the size fitted to height, at least 1.
    int scaledPointSize(int height, double share) const;
    // MUTE or 48V: grey, lit in checkedColour when checked, radius as given.
    static QString toggleStyle(double radius, const char* checkedColour);

private:
    void showStored();

    QFrame* mFrame = nullptr;
    QLineEdit* mLineEdit = nullptr;
    QPushButton* mButtonMute = nullptr;
    HSliderS2M1* mSlider = nullptr;
    QFont mFont;
    LastSent<int> mLastMute;
    LastSent<float> mLastGain;
};
