#pragma once

#include <QFont>
#include <QObject>

class QLineEdit;

// The font of a strip's name field: the strip's font at the point size that
// fits the field's height (StripFont::nameFieldPointSize), shown smaller
// while the name is wider than the field (StripFont::shownIn), also as the
// user types a new name. A child of the field, it follows the field's text
// for as long as the field lives.
class StripNameFont : public QObject
{
    Q_OBJECT

public:
    explicit StripNameFont(QLineEdit* field);

    // Fits `font` to the field's present height (the strip calls it after
    // placing the field) and shows the name in it.
    void fit(const QFont& font);

private:
    void show();

    QLineEdit* mField;
    QFont mFitted;
    // Until the first fit there is no font to show the name in: the field
    // keeps its own.
    bool mHasFit = false;
};
