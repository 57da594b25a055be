#pragma once

#include "widgets/controls/PushButtonGroupPictureSet.h"

#include <QColor>
#include <QImage>
#include <QString>


// Draws the push-button group pictures and the selection indicator icons.
// Every picture shows the whole group: each button as a rounded rectangle
// with its label, lit in the button's own colour or dark grey when off.
class ButtonArtwork {
public:
    static constexpr int kScale = PushButtonGroupPictureSet::kPictureScale;
    static const QColor kUnlitFill;

    // False when the bold Noto Sans face is not available to draw labels.
    static bool fontAvailable();

    static QImage picture(const PushButtonGroupPictureSet& set, int mask);
    static QImage indicator(bool lit);
    static QColor litColour(const QString& button);
};
