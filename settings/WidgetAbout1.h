#pragma once

#include "settings/SettingsPage.h"

class QLabel;
class QPushButton;
class UpdaterBase;

// The "About" page of the settings dialog: the model, the hardware version,
// and the firmware and software lines, each comparing the installed version
// with the last update manifest: up to date (state 0), an "Update" button for
// a newer version (state 1), or a "Retry" button that fetches the manifest
// again when it names no version (state 2). A last row links to the maker's
// web site.
class WidgetAbout1 : public SettingsPage
{
    Q_OBJECT

public:
    explicit WidgetAbout1(QWidget* parent = nullptr, const QString& name = QString());

    void setModel(const QString& model);
    void setHardwareVersion(const QString& version);
    void setLanguage(const QString& language);

    int firmwareState() const { return mFirmwareState; }
    int softwareState() const { return mSoftwareState; }

    // -1, 0 or 1 as a is older than, the same as or newer than b, part by
    // part; a missing part or one that is no number in that base counts as 0.
    static int compareVersion(const QString& a, const QString& b, int base = 10);
    // " Beta" for a software version whose last part is not exactly "0".
    static QString betaMark(const QString& version);
    // The maker's web site and the short name its link shows.
    static QString websiteAddress();
    static QString websiteName();

protected:
    void layoutRows() override;
    void languageChanged(const QString& language) override;
    void showEvent(QShowEvent* event) override;

private:
    // One version line: firmware or software.
    struct Line {
        QLabel* tip = nullptr;
        QPushButton* button = nullptr;
        int* state = nullptr;
        bool software = false;
    };

    void refreshVersions();
    void refreshLine(const Line& line);
    void pressLineButton(const Line& line);
    void retry(const Line& line);
    void placeVersionRow(int number, const Line& line);
    QString installedVersion(const Line& line) const;
    QString latestVersion(const Line& line) const;
    // The installed version as the line shows it (with the Beta mark on the
    // software line).
    QString shownInstalled(const Line& line) const;
    static UpdaterBase* updaterOf(const Line& line);
    QString failedSuffix() const;
    QString fetchingSuffix() const;

    QLabel* mModel = nullptr;
    QLabel* mHardware = nullptr;
    QPushButton* mLink = nullptr;
    Line mFirmware;
    Line mSoftware;
    int mSoftwareState = 0;
    int mFirmwareState = 0;
    QString mLanguage = "English";
};
