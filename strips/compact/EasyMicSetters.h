#pragma once

#include "strips/compact/EasyMicStrip.h"

#include <QFrame>

// The chaining setters of the Easy page's microphone strips, returning the
// strip itself, and the strip's cluster of the given class (48V and MUTE and,
// on IN 1, the microphone type), the form's "widgetPushButtonGroup1". The
// strip connects the cluster's own signal.
template <typename Strip, typename Cluster>
class EasyMicSetters : public EasyMicStrip
{
public:
    Strip& setFont(const QFont& font)
    {
        changeFont(font);
        return strip();
    }
    // Both truncated to whole decibels.
    Strip& setGainRange(float minimum, float maximum)
    {
        changeGainRange(minimum, maximum);
        return strip();
    }
    // Truncated; also the "GAIN" of a new workspace group.
    Strip& setGainDefault(float value)
    {
        changeGainDefault(value);
        return strip();
    }
    Strip& setGainUnmutes(bool on)
    {
        setGainUnmutesMode(on);
        return strip();
    }

    Cluster* buttons() const { return mButtons; }

protected:
    EasyMicSetters(QWidget* parent, const QString& name, const QString& className, const Layout& layout)
        : EasyMicStrip(parent, name, className, layout)
        , mButtons(new Cluster(frame()))
    {
        mButtons->setObjectName("widgetPushButtonGroup1");
    }
    ~EasyMicSetters() override { QObject::disconnect(mButtons, nullptr, this, nullptr); }

    PushButtonClusterBase* cluster() const override { return mButtons; }
    bool phantomState() const override { return mButtons->getState48V(); }
    void showPhantom(bool on) override { mButtons->setState48V(on); }
    bool muteState() const override { return mButtons->getStateMUTE(); }
    void showMute(bool on) override { mButtons->setStateMUTE(on); }
    void pressMute(bool on) override { mButtons->changeStateMUTE(on); }

private:
    Strip& strip() { return static_cast<Strip&>(*this); }

    Cluster* mButtons;
};
