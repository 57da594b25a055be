#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/LastSent.h"
#include "strips/StripLoad.h"
#include "strips/compact/OriginBase.h"

#include <QFont>
#include <QSize>
#include <QStringList>

#include <initializer_list>
#include <utility>

class PushButtonGroupS1M4;
class QFrame;
class QLineEdit;
class QPushButton;
class QResizeEvent;
class StripNameFont;

// The shared core of the compact strips with a gain and a MUTE: the framed
// form with its name field, close button and overlay over the name bar, the
// MUTE cluster, the "GAIN" and "MUTE" keys and caches, the load, the common
// apply, the device setters of gain and mute, and gain-unmutes. A strip
// adds its gain control (gainValue/showGain/gainDefault), its own keys and
// attributes, and the placing of its controls. A strip with a MUTE cluster
// of its own leaves muteObjectName empty and gives muteState/showMute/
// pressMute, reporting the user's clicks through muteChangedByUser.
class CompactGainStrip : public OriginBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    ~CompactGainStrip() override;

    void saveValue(QAnyStringView key, const QVariant& value) override { OriginBase::saveValue(key, value); }
    void loadFromWorkspace() override;
    void settingsChanged(QString objectName, QString attribute, QString value) override;
    void apply() override;

    // Device reports: shown without signal, cached, stored (stored only while
    // the strip's page is current).
    void setGain(float gain);
    void setMute(bool on);
    // The Mobile page's loopback strips get their reports on every page; off
    // their page the open workspace is another page's, and they keep nothing
    // in it.
    void setPageCurrent(bool current) { mPageCurrent = current; }

    bool isMuteOn() const;
    bool isOverlayVisible() const;
    const QFont& layoutFont() const { return mLayoutFont; }
    QLineEdit* lineEdit() const { return mLineEdit; }
    PushButtonGroupS1M4* muteButtons() const { return mMute; }
    QWidget* overlay() const { return mOverlay; }

protected:
    struct Form {
        QString className;
        QSize minimumSize;
        QString muteObjectName;
        // Sent one after the other from the one gain cache.
        QStringList gainAttributes;
        // Of the strip's width.
        double cornerShare;
        // The dimming overlay over the name bar.
        bool withOverlay = true;
        // False: a load leaves the MUTE button as it is.
        bool loadsMute = true;
    };

    CompactGainStrip(QWidget* parent, const QString& name, const Form& form);

    QFrame* frame() const { return mFrame; }

    virtual float gainValue() const = 0;
    virtual void showGain(float gain) = 0;
    // The lowest and highest gain the control takes.
    virtual std::pair<float, float> gainRange() const = 0;
    virtual float gainDefault() const = 0;
    // The strip's keys after "ChannelName", with the defaults of a new
    // group, in the order they are written and echoed.
    virtual StripLoad::Defaults keyDefaults() const = 0;
    // Places the controls; the name field, close button and overlay are
    // placed already.
    virtual void layoutControls(int width, int height) = 0;
    virtual void resetOwnCaches() { }
    virtual void announceNewGroup() { }
    // Shows the stored values of the strip's own keys, without signals.
    virtual void showOwnStored() { }
    // The strip's own attributes, sent before the gain while enabled.
    virtual void sendOwnAttributes() { }
    // The gain as a user change stores it (a float unless the control is
    // one of whole decibels).
    virtual QVariant storedGain(float gain) const { return gain; }
    // The MUTE button, without signal (show) or with it (press).
    virtual bool muteState() const;
    virtual void showMute(bool on);
    virtual void pressMute(bool on);

    // The stored gain within the control's range, else its default (what a
    // load shows).
    float gainInWorkspace();
    // A user change of the gain: stored, applied, then MUTE released when
    // gain-unmutes is on.
    void gainChangedByUser(float gain);
    // A user click of MUTE: stored, applied.
    void muteChangedByUser(bool on);
    void changeOverlayVisible(bool visible);
    // Sets the layout font and the MUTE cluster's, then lays out again.
    void changeLayoutFont(const QFont& font);
    // Puts the mute cluster below the gain control: x and width as shares of
    // the width, y as a share of the height; its height keeps 12 x 7 and it
    // ends at the strip's bottom edge.
    void placeMuteButtons(double xShare, double yShare, double widthLessShare);
    // Puts the gain dial across the strip from `top`, 19 % of the height high
    // but ending where the mute cluster (at muteYShare of the height) begins.
    void placeDial(QWidget* dial, int top, double muteYShare);
    // Raises each widget above the ones before it.
    static void stackInOrder(std::initializer_list<QWidget*> widgets);

    void resizeEvent(QResizeEvent* event) override;

private slots:
    void in_widgetMute_stateChanged(QString button, QString state);

private:
    void showStored();
    void storeReported(const QString& key, const QVariant& value);

    Form mForm;
    QFont mLayoutFont;
    // The name field's font fitted to its height, before a long name narrows it.
    StripNameFont* mNameFont = nullptr;
    QFrame* mFrame = nullptr;
    QLineEdit* mLineEdit = nullptr;
    QWidget* mOverlay = nullptr;
    PushButtonGroupS1M4* mMute = nullptr;
    LastSent<float> mLastGain;
    LastSent<int> mLastMute;
    bool mPageCurrent = true;
};
