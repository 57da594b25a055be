#pragma once

#include <QFont>
#include <QWidget>

#include <initializer_list>

class QPushButton;

// The shared core of the two light generic contents: four rows placed by
// hand (three items above a row of two buttons) and the base font they fit.
class MessageBoxLightContent : public QWidget
{
    Q_OBJECT

protected:
    struct Rows {
        int top;     // margin above the first row
        int gap;     // between rows
        int height;  // of each row
        int y(int row) const { return top + row * (gap + height); }
    };

    // buttonStyle has %1 for the text colour and %2 for the button colour.
    MessageBoxLightContent(const QString& buttonStyle, QWidget* parent);

    Rows rows() const;
    // Places the two buttons in the fourth row, side margin and gap in pixels.
    void placeButtons(const Rows& rows, int margin, int gap);

    // Gives the buttons and the other children the base font at a point size.
    void setFonts(int pointSize, std::initializer_list<QWidget*> children);

    QFont mFont;
    QPushButton* mPushButton1;
    QPushButton* mPushButton2;
};
