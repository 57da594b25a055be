/*
 * Keeps the preferences in QSettings and tells the rest of the program when one changes. The
 * constructor sets the application identity that a default QSettings uses to find its store, so
 * instance() has to run before preferences are read or written elsewhere. init() then prepares the
 * store, and both setters go through applySetting, which saves first and notifies afterwards.
 * Observers are held as plain pointers that the subject does not own.
 */
#include "app/AppSettingsSubject.h"

#include "app/AppSettingsObserver.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

namespace {

// A plain bool can still be read during static destruction, and reading it does not create the
// subject as instance() would.
bool gSubjectAlive = false;

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("CALVANE"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("calvane.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvix"));
}

} // namespace

AppSettingsSubject& AppSettingsSubject::instance()
{
    static AppSettingsSubject subject;
    return subject;
}

bool AppSettingsSubject::exists()
{
    return gSubjectAlive;
}

AppSettingsSubject::AppSettingsSubject()
{
    setApplicationIdentity();
    gSubjectAlive = true;
}

AppSettingsSubject::~AppSettingsSubject()
{
    gSubjectAlive = false;
}

QString AppSettingsSubject::defaultLanguage()
{
    return QLocale::system().language() == QLocale::Chinese ? QStringLiteral("Chinese")
                                                           : QStringLiteral("English");
}

bool AppSettingsSubject::init()
{
    QSettings settings;
    // A missing flag reads as 0, which differs from 6, so a new store takes this path too.
    if (settings.value("ResetFlag").toInt() != ResetGeneration) {
        const QStringList keys = settings.allKeys();
        for (const QString& key : keys)
            settings.remove(key);
        settings.setValue("ResetFlag", ResetGeneration);
    }
    // "ScaleFactor" has no default here: it is stored once the user chooses
    // one, and until then the windows take the largest that fits.
    const QList<QPair<QString, QVariant>> defaults {
        { "Language", defaultLanguage() },
        { "FollowSystemScale", true },
        { "AutoStartOnBoot", true },
        { "AutoCheckForUpdates", true },
        { "AutoSaveWorkspace", true },
    };
    for (const auto& [key, value] : defaults) {
        // Only missing keys are written, so the user's choices survive a restart.
        if (!settings.contains(key))
            settings.setValue(key, value);
    }
    return true;
}

void AppSettingsSubject::applySetting(const QString& key, const QString& value)
{
    QSettings().setValue(key, value);
    const QString change = "Change" + key;
    // For Language set to English the signals are ModifyLanguage with "English", then
    // ChangeLanguage with "1", and after the observers have run ChangeLanguage with "0". The last
    // two bracket the relabelling.
    emit attributeChanged("AppSettings", "Modify" + key, value);
    emit attributeChanged("AppSettings", change, "1");
    // An observer may register or leave while relabelling: walk a snapshot, and
    // skip any that left meanwhile.
    const QList<AppSettingsObserver*> snapshot = mObservers;
    for (AppSettingsObserver* observer : snapshot) {
        if (mObservers.contains(observer))
            observer->settingsChanged(QString(), key, value);
    }
    emit attributeChanged("AppSettings", change, "0");
}

AppSettingsSubject& AppSettingsSubject::setLanguage(const QString& value)
{
    applySetting("Language", value);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::setScaleFactor(const QString& value)
{
    applySetting("ScaleFactor", value);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::addObserver(AppSettingsObserver* observer)
{
    if (observer)
        mObservers.append(observer);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::addObservers(const QList<AppSettingsObserver*>& observers)
{
    for (AppSettingsObserver* observer : observers)
        addObserver(observer);
    return *this;
}

AppSettingsSubject& AppSettingsSubject::clearObservers()
{
    mObservers.clear();
    return *this;
}

AppSettingsSubject& AppSettingsSubject::removeObserver(AppSettingsObserver* observer)
{
    // addObserver does not check for duplicates, so every entry of the pointer has to go, or a
    // destroyed observer would still be called.
    mObservers.removeAll(observer);
    return *this;
}
