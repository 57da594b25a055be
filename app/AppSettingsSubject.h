#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class AppSettingsObserver;

// The process-wide preferences: writes the defaults at start-up, fans a new
// language or scale factor out to every registered observer and announces it,
// and remembers the current main window for dialogs to centre on.
class AppSettingsSubject : public QObject
{
    Q_OBJECT

public:
    // "ResetFlag": a settings file that holds another value is emptied at
    // start-up before the defaults are written.
    static constexpr int ResetGeneration = 6;

    static AppSettingsSubject& instance();
    // True while the process-wide subject exists (false before first use and
    // after static destruction), so that late observers can tell.
    static bool exists();

    ~AppSettingsSubject() override;

    bool init();
    AppSettingsSubject& setLanguage(const QString& value);
    AppSettingsSubject& setScaleFactor(const QString& value);
    AppSettingsSubject& addObserver(AppSettingsObserver* observer);
    AppSettingsSubject& addObservers(const QList<AppSettingsObserver*>& observers);
    AppSettingsSubject& clearObservers();
    AppSettingsSubject& removeObserver(AppSettingsObserver* observer);
    const QList<AppSettingsObserver*>& observers() const { return mObservers; }

    static QString defaultLanguage();

    // The current main window; a guarded pointer, so it never dangles.
    QPointer<QWidget> mMainWindow;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

private:
    AppSettingsSubject();
    void applySetting(const QString& key, const QString& value);

    QList<AppSettingsObserver*> mObservers;
};
