/*
 * Listens to a line edit: a text change goes through fit, and the end of editing goes through
 * finish, whose result is sent on as nameEdited.
 */
#include "strips/StripNameField.h"

#include "widgets/display/LineEditWidthLimit.h"

#include <QLineEdit>

StripNameField::StripNameField(QWidget* strip, QLineEdit* field, std::function<QString()> defaultName,
                               int widthOffset, int pointSize)
    : QObject(strip)
    , mStrip(strip)
    , mField(field)
{
    connect(field, &QLineEdit::textChanged, this, [this, widthOffset, pointSize](const QString& text) {
        // The minimum width is read at each change, so a new one counts from the next edit; a
        // minimum of 80 less the default offset leaves 74 pixels.
        fit(mField, text, mStrip->minimumWidth(), widthOffset, pointSize);
    });
    connect(field, &QLineEdit::editingFinished, this,
            [this, defaultName = std::move(defaultName)] { emit nameEdited(finish(mField, defaultName())); });
}

void StripNameField::fit(QLineEdit* field, const QString& text, int stripMinimumWidth, int widthOffset, int pointSize)
{
    QFont font = field->font();
    font.setPointSize(pointSize);
    LineEditWidthLimit::fit(field, text, font, stripMinimumWidth - widthOffset);
}

QString StripNameField::finish(QLineEdit* field, const QString& defaultName)
{
    // On a connected field this fires textChanged, so the default name is fitted as well before it
    // is returned.
    if (field->text().isEmpty())
        field->setText(defaultName);
    field->clearFocus();
    return field->text();
}
