#pragma once

#include "fields/FieldHeadCore.h"

#include <QStringList>

class ComboBoxS1M1;
class ToolButtonS1M2;

// The full page header of the Mobile, Live and Pro pages: the shared controls
// plus the workspace selector with its caption, the workspace menu and the
// save and download buttons (never shown: the menu reaches the same work).
class FieldHeadBase1 : public FieldHeadCore
{
    Q_OBJECT

public:
    explicit FieldHeadBase1(QWidget* parent = nullptr);

    void setWorkspaceList(const QStringList& names, const QString& current);
    void setBatteryCharging(bool charging);
    void setBatteryLevel(int level);
    void setFont(const QFont& font);
    void setLanguage(const QString& language);

public slots:
    void in_mPushButtonAll_clicked();
    void in_mToolButtonWorkspace_actionChanged(QString actionName);

protected:
    void resizeEvent(QResizeEvent* event) override;

    ComboBoxS1M1* workspaceSelector() const { return mComboBoxWorkspace; }

private:
    void emitSave();
    void emitDownload();
    void runDownloadChoice();

    QLabel* mLabelWorkspace;
    ComboBoxS1M1* mComboBoxWorkspace;
    QPushButton* mPushButtonSave;
    QPushButton* mPushButtonDownload;
    ToolButtonS1M2* mToolButtonWorkspace;
};
