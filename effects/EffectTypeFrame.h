#pragma once

#include <QList>
#include <QString>

class QPushButton;
class QWidget;

// A text-less button group of an effect module: transparent buttons in the
// grid of a frame whose style sheet shows one picture of the whole group with
// the active button lit. The grid takes its stretches from the button
// picture set the picture was drawn from, so buttons and picture agree.
class EffectTypeFrame
{
public:
    // Lays the buttons out in the frame's grid (named gridName), one per
    // button of the set, at rows 1, 3, 5, ... of column 1; spacers elsewhere.
    static void build(QWidget* frame, const QString& gridName, int pictureSet, const QList<QPushButton*>& buttons);
    // The frame's picture: the set's picture for the lit buttons (bit i for
    // button i); no picture when the set has none for that mask or mask < 0.
    static void showPicture(QWidget* frame, int pictureSet, int litMask);
    static QString pictureOf(int pictureSet, int litMask);
};
