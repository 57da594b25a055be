#pragma once

#include "widgets/display/MessageBoxContent.h"

class QLabel;
class QPushButton;

// The question before a workspace is deleted: "Cancel" or "Ok".
class MessageBoxWidget1 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget1(QWidget* parent = nullptr);

    void setLanguage(const QString& language);
    void setItemName(const QString& name);

    // The opener's answer: "Cancel" 2, "Ok" 3 (3 deletes the workspace).
    static std::optional<int> answer(const QString& attribute, const QString& value);
    static QSizeF shares() { return { 0.46, 0.33 }; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* mLabel1;
    QLabel* mLabel2;
    QLabel* mLabel3;
    QLabel* mLabel4;
    QPushButton* mPushButton1;
    QPushButton* mPushButton2;
};
