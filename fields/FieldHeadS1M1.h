#pragma once

#include "app/AppSettingsObserver.h"
#include "fields/FieldHeadBase1.h"

#include <QFont>

#include <optional>

class MessageBoxWidget7;

// The full page header with its work: workspace requests go to the workspace
// store, sample-rate and buffer-size choices to the audio driver, and the
// download and settings clicks leave through attributeChanged for the main
// window. It follows the application language as a settings observer.
class FieldHeadS1M1 : public FieldHeadBase1, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit FieldHeadS1M1(QWidget* parent = nullptr, const QString& name = QString());

    void setName(const QString& name);
    void setFont(const QFont& font);
    void settingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);

private:
    using Handler = void (FieldHeadS1M1::*)(const QString& value);
    struct Row {
        const char* objectName;
        const char* attribute;
        Handler handler;
    };
    static const Row kRows[];

    // "AutoSaveWorkspace" on edits the workspace file in place (0); off or
    // unset works on a copy that only a save writes back (1).
    static int workingMode();
    static QString fileSuffix();

    void openWorkspace(const QString& name);
    void removeWorkspace(const QString& name);
    void restoreDefault(const QString& name);
    void createWorkspace(const QString& name);
    void saveWorkspaceAs(const QString& name);
    void runImportBox(const QString& value);
    void exportWorkspace(const QString& name);
    void saveWorkspace(const QString& value);
    void passOnDownload(const QString& value);
    void passOnSettings(const QString& value);

    // The box's answer to an "Import" report: a notice and no result while it stays open.
    std::optional<int> importFrom(MessageBoxWidget7* form, const QString& value);
    QString notice(const char* english, const char* chinese) const;

    // As given to setFont, unlike the header font that the layout refits.
    QFont mFontGiven;
};
