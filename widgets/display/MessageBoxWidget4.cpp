/*
 * Supplies the texts of two reset choices, checkBox(0) and checkBox(1), on the form that
 * MessageBoxChoiceContent builds for the count given to it.
 */
#include "widgets/display/MessageBoxWidget4.h"

#include <QCheckBox>

MessageBoxWidget4::MessageBoxWidget4(QWidget* parent)
    : MessageBoxChoiceContent("MessageBoxWidget4", 2, 105, 160, parent)
{
    setLanguage("English");
}

void MessageBoxWidget4::setLanguage(const QString& language)
{
    applyChoiceTexts(language,
        {
            { checkBox(0), "Reset device, keep configs 1/2", "恢复出厂设置，但保留用户配置 1/2" },
            { checkBox(1), "Reset device, clear configs 1/2", "恢复出厂设置，且清除用户配置 1/2" },
        });
}
