#pragma once

#include <QString>
#include <QWidget>

// The base of every effect module: the one output attributeChanged, the pure
// change-only apply, the default channel name (also the module's identity in
// its field panel: "Hide" and "Resize" requests carry it) and the four flags
// (enabled, hideable, loaded, save-notify) with their builder setters. A
// concrete module also derives from WorkspaceObserver and AppSettingsObserver,
// in that order. The accessor names match the strip kit's, so StripSend and
// StripLoad work on effect modules as they do on strips.
class EffectBase : public QWidget
{
    Q_OBJECT

public:
    explicit EffectBase(QWidget* parent = nullptr);
    ~EffectBase() override;

    const QString& channelNameDefault() const { return mChannelNameDefault; }
    bool isStripEnabled() const { return mEnable; }
    bool isHideable() const { return mHideable; }
    bool isLoaded() const { return mLoaded; }
    bool isSaveNotify() const { return mSaveNotify; }

    EffectBase& setChannelNameDefault(const QString& name);
    EffectBase& setSaveNotify(bool on);
    // The flag alone: no report, no apply.
    EffectBase& setEnableState(bool on);
    // Stores the flag, echoes "Save_Enable" with save-notify on, then applies.
    EffectBase& setEnable(bool on);
    EffectBase& setHideable(bool on);
    EffectBase& setLoaded(bool on);

    // Asks the field panel to hide this module: (default name, "Hide", "1").
    void requestHide();
    // Asks the field panel to lay its modules out again after this module
    // changed its minimum width: (default name, "Resize", "").
    void requestRelayout();

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    // Sends the module's changed values; none of them while not loaded.
    virtual void apply() = 0;

private:
    QString mChannelNameDefault;
    bool mEnable = false;
    bool mHideable = false;
    bool mLoaded = false;
    bool mSaveNotify = false;
};
