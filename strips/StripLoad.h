#pragma once

#include "app/WorkspaceObserver.h"
#include "strips/StripSend.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The frame of a strip's workspace load:
//   1. reset every last-sent cache, loaded := false;
//   2. test the group for its marker, the key named like the group;
//   3. a new group gets the marker (true) and its defaults, in order, and the
//      strip announces what a new group announces;
//   4. read every key back and show it without the signals that store or send
//      (and, soloable strips, loadSoloState);
//   5. with save-notify on, echo "Save_ChannelName", "Save_Enable" and each key;
//   6. loaded := true; apply.
class StripLoad
{
public:
    // Keys with their defaults, in the order a new group writes them.
    using Defaults = QList<QPair<QString, QVariant>>;

    struct Steps {
        std::function<void()> resetCaches;
        Defaults defaults;
        // Only for a new group; may be empty.
        std::function<void()> announceNew;
        // Reads every key back and shows it.
        std::function<void()> showStored;
        // The keys echoed after "Save_ChannelName" and "Save_Enable".
        QStringList echoKeys;
    };

    // The default a new group gets for key; invalid for a key not listed.
    static QVariant defaultOf(const Defaults& defaults, const QString& key);
    // True when the group lacks its marker key (a missing key reads invalid).
    static bool isNewGroup(WorkspaceObserver& observer);
    // True for an observer (null for a strip without one) whose group holds
    // what its load will show: false while the group is new (the load writes
    // the defaults over what is stored).
    static bool holdsStoredGroup(WorkspaceObserver* observer);
    // Writes the marker and the defaults when the group is new, without echo;
    // true when it did.
    static bool prepareGroup(WorkspaceObserver& observer, const Defaults& defaults);
    // The stored "MIC" of a strip with microphone types, one of the R74's
    // microphones (R74Words::microphones) as WorkspaceWord::read reads it:
    // another word gives R74Words::defaultMicrophone, which a new group stores.
    static QString storedMicrophone(WorkspaceObserver& observer);

    // The whole frame, for any strip base with setLoaded, isSaveNotify,
    // isStripEnabled and apply.
    template <typename Strip>
    static void run(Strip& strip, WorkspaceObserver& observer, const Steps& steps)
    {
        if (steps.resetCaches)
            steps.resetCaches();
        strip.setLoaded(false);
        if (prepareGroup(observer, steps.defaults) && steps.announceNew)
            steps.announceNew();
        if (steps.showStored)
            steps.showStored();
        if (strip.isSaveNotify())
            StripSend::echoStored(strip, observer, strip.isStripEnabled(), steps.echoKeys);
        strip.setLoaded(true);
        strip.apply();
    }
};
