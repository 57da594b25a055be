#pragma once

#include "widgets/display/MessageBoxContent.h"

class QLabel;
class QPushButton;

// The question when a typed workspace name already exists: "Overwrite"
// (reported as "Override") or "Cancel" (reported as "Continue", back to typing).
class MessageBoxWidget2 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget2(QWidget* parent = nullptr);

    void setLanguage(const QString& language);
    void setItemName(const QString& name);

    // The opener's answer: "Override" 2 (overwrite), "Continue" 3 (back to
    // typing the name).
    static std::optional<int> answer(const QString& attribute, const QString& value);
    static QSizeF shares() { return { 0.53, 0.40 }; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* mLabel1;
    QLabel* mLabel2;
    QPushButton* mPushButton1;
    QPushButton* mPushButton2;
};
