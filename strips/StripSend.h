#pragma once

#include "app/WorkspaceObserver.h"
#include "strips/LastSent.h"
#include "strips/StripText.h"

#include <QString>
#include <QVariant>

// What every strip does with its one output, attributeChanged(objectName,
// attribute, value): change-only sending against a last-sent cache, storing
// with the "Save_" echo, and the echoes at the end of a workspace load.
// Works for any strip class with that signal (input, loopback, output,
// mixer, compact strips and effect modules alike).
class StripSend
{
public:
    static QString saveAttribute(const QString& key) { return QStringLiteral("Save_") + key; }

    // Emits (objectName, attribute, text) when value differs from the cache,
    // which then holds it; true when it sent.
    template <typename Strip, typename T, typename V>
    static bool changed(Strip& strip, LastSent<T>& cache, const QString& attribute, const V& value)
    {
        if (!cache.take(T(value)))
            return false;
        emit strip.attributeChanged(strip.objectName(), attribute, StripText::of(T(value)));
        return true;
    }

    // Stores the value in the observer's group and, with save-notify on,
    // echoes it as ("Save_" + key, text).
    template <typename Strip>
    static void store(Strip& strip, WorkspaceObserver& observer, bool saveNotify, const QString& key,
                      const QVariant& value)
    {
        observer.WorkspaceObserver::saveValue(key, value);
        if (saveNotify)
            echo(strip, key, value);
    }

    template <typename Strip>
    static void echo(Strip& strip, const QString& key, const QVariant& value)
    {
        emit strip.attributeChanged(strip.objectName(), saveAttribute(key), StripText::echo(value));
    }

    // The echoes that end a load: "Save_ChannelName", "Save_Enable" with the
    // enabled flag, then "Save_" + each key with its stored value.
    template <typename Strip>
    static void echoStored(Strip& strip, WorkspaceObserver& observer, bool enabled, const QStringList& keys)
    {
        echo(strip, QStringLiteral("ChannelName"), observer.WorkspaceObserver::loadValue(QStringLiteral("ChannelName")));
        echo(strip, QStringLiteral("Enable"), enabled);
        for (const QString& key : keys)
            echo(strip, key, observer.WorkspaceObserver::loadValue(key));
    }
};
