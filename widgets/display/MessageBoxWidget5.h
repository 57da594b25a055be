#pragma once

#include "widgets/display/MessageBoxContent.h"

class QCheckBox;
class QLabel;
class QPushButton;

// The notice of a newer device firmware: the available and the current
// version, "Cancel" or "Update", and "Don't check for updates".
class MessageBoxWidget5 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget5(QWidget* parent = nullptr);

    void setLanguage(const QString& language);
    void setVersion(const QString& current, const QString& available);
    QString language() const { return mLanguage; }

    // The opener's answer: "Cancel" 2, "Update" 3; "AutoCheckON" and
    // "AutoCheckOFF" write "AutoCheckForUpdates" at once and keep the box open.
    static std::optional<int> answer(const QString& attribute, const QString& value);
    static QSizeF shares() { return { 0.53, 0.40 }; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_CheckBox_stateChanged(int state);

private:
    QLabel* mLabel1;
    QLabel* mLabel2;
    QPushButton* mPushButton1;
    QPushButton* mPushButton2;
    QCheckBox* mCheckBox;
    QString mLanguage;
};
