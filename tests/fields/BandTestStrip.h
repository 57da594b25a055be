#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"

#include <QSize>
#include <QString>

// The smallest strip on any strip base with a default channel name, the
// enable flag and apply (EffectBase, OriginBase): it counts its applies and,
// once loaded, reports its enable flag as ("Enabled", "0"/"1") on each.
// Enable is the base's hide-and-show operation (setEnable, setStripEnabled).
template <typename Base>
class BandTestStrip : public Base, public WorkspaceObserver, public AppSettingsObserver
{
public:
    BandTestStrip(const QString& objectName, const QString& channelName, QSize minimum = QSize(60, 200))
        : WorkspaceObserver(objectName)
        , AppSettingsObserver(objectName)
    {
        Base::setObjectName(objectName);
        Base::setChannelNameDefault(channelName);
        Base::setMinimumSize(minimum);
    }

    // As the strip's close button does it.
    void requestHideFromBand()
    {
        emit Base::attributeChanged(Base::channelNameDefault(), QStringLiteral("Hide"), QStringLiteral("1"));
    }
    void report(const QString& attribute, const QString& value)
    {
        emit Base::attributeChanged(Base::objectName(), attribute, value);
    }

    void apply() override
    {
        ++applies;
        if (Base::isLoaded())
            report(QStringLiteral("Enabled"), Base::isStripEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void loadFromWorkspace() override
    {
        Base::setLoaded(true);
        apply();
    }
    void settingsChanged(QString, QString, QString) override { }

    int applies = 0;
};
