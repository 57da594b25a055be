/*
 * Tells from one marker key whether a workspace group is new, fills a new one with defaults and
 * reads back the microphone word. The load calls prepareGroup before it shows anything, so the
 * reads that follow find the defaults in place.
 */
#include "strips/StripLoad.h"

#include "app/WorkspaceWord.h"
#include "device/R74Words.h"

QVariant StripLoad::defaultOf(const Defaults& defaults, const QString& key)
{
    for (const auto& [listed, value] : defaults) {
        if (listed == key)
            return value;
    }
    return {};
}

bool StripLoad::isNewGroup(WorkspaceObserver& observer)
{
    return !observer.WorkspaceObserver::loadValue(observer.groupName()).isValid();
}

bool StripLoad::holdsStoredGroup(WorkspaceObserver* observer)
{
    return observer && !isNewGroup(*observer);
}

bool StripLoad::prepareGroup(WorkspaceObserver& observer, const Defaults& defaults)
{
    if (!isNewGroup(observer))
        return false;
    // With the marker written, later loads take the group as stored: a key added to the defaults
    // afterwards is not written into it.
    observer.saveNewValue(observer.groupName(), true);
    for (const auto& [key, value] : defaults)
        observer.saveNewValue(key, value);
    return true;
}

QString StripLoad::storedMicrophone(WorkspaceObserver& observer)
{
    // Built on the first call and kept for all later ones.
    static const QStringList microphones = R74Words::wordsOf(R74Words::microphones());
    return WorkspaceWord::read(observer, QStringLiteral("MIC"), microphones, R74Words::defaultMicrophone());
}
