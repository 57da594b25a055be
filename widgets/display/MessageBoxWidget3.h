#pragma once

#include "widgets/display/MessageBoxChoiceContent.h"

// How to download the workspace to the device: save and download ("Item1"),
// save as a new workspace and download ("Item2"), or only download ("Item3").
class MessageBoxWidget3 : public MessageBoxChoiceContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget3(QWidget* parent = nullptr);

    void setLanguage(const QString& language);
};
