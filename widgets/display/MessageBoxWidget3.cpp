/*
 * Supplies the texts of three download choices by index, 0 to 2; the base class is told the count
 * and provides the check boxes, so both must change together.
 */
#include "widgets/display/MessageBoxWidget3.h"

#include <QCheckBox>

MessageBoxWidget3::MessageBoxWidget3(QWidget* parent)
    : MessageBoxChoiceContent("MessageBoxWidget3", 3, 200, 65, parent)
{
    setLanguage("English");
}

void MessageBoxWidget3::setLanguage(const QString& language)
{
    applyChoiceTexts(language,
        {
            { checkBox(0), "Save current workspace and download to device", "保存当前工作区并下载到设备" },
            { checkBox(1), "Save as new workspace and download to device", "另存为新工作区并下载到设备" },
            { checkBox(2), "Download to device only", "仅下载到设备" },
        });
}
