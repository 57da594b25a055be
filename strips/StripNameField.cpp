#include "strips/StripNameField.h"

#include "widgets/display/LineEditWidthLimit.h"

#include <QLineEdit>

void StripNameField::fit(QLineEdit* field, const QString& text, int stripMinimumWidth, int widthOffset, int pointSize)
{
    QFont font = field->font();
    font.setPointSize(pointSize);
    LineEditWidthLimit::fit(field, text, font, stripMinimumWidth - widthOffset);
}

QString StripNameField::finish(QLineEdit* field, const QString& defaultName)
{
    if (field->text().isEmpty())
        field->setText(defaultName);
    field->clearFocus();
    return field->text();
}
