#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class PushButtonGroupPictureSet;

// Draws the push-button group pictures and the selection indicator icons.
// Every picture shows the whole group: each button as a rounded rectangle
// with its label, lit in the button's own colour or dark grey when off.
class ButtonArtwork {
public:
    // How many pixels of picture a pixel of the group's design size gets; the
    // pictures are only ever scaled down on screen.
    static constexpr int kScale = 4;
    static const QColor kUnlitFill;

    // False when the bold Noto Sans face is not available to draw labels.
    static bool fontAvailable();

    static QImage picture(const PushButtonGroupPictureSet& set, int mask);
    static QImage indicator(bool lit);
    static QColor litColour(const QString& button);
};
