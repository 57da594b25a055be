/*
 * Keeps the font fitted to the height apart from the one shown, so each text change starts from
 * the full size and a shortened name grows back.
 */
#include "strips/StripNameFont.h"

#include "strips/StripFont.h"

#include <QLineEdit>

StripNameFont::StripNameFont(QLineEdit* field)
    : QObject(field)
    , mField(field)
{
    connect(field, &QLineEdit::textChanged, this, &StripNameFont::show);
}

void StripNameFont::fit(const QFont& font)
{
    mFitted = font;
    mFitted.setPointSize(StripFont::nameFieldPointSize(font, mField->height()));
    mHasFit = true;
    show();
}

void StripNameFont::show()
{
    if (!mHasFit)
        return;
    mField->setFont(StripFont::shownIn(mFitted, mField));
}
