#pragma once

#include "widgets/display/MessageBoxChoiceContent.h"

// How to reset the device: keeping ("Item1") or clearing ("Item2") the user
// configurations.
class MessageBoxWidget4 : public MessageBoxChoiceContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget4(QWidget* parent = nullptr);

    void setLanguage(const QString& language);
};
