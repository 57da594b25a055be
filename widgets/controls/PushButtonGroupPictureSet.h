#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

// One numbered set of push-button group pictures: the buttons of the group,
// where they sit on the picture (the stretch factors of the group's layout)
// and which picture is drawn for which combination of lit buttons. The group
// widgets lay their buttons out from it and pick their frame pictures from it;
// the build-time picture generator draws the pictures from it, so the two
// always agree. Bit i of a mask stands for buttons[i] (top to bottom).
//
// Stored only in code (no Qt object), so that the generator can compile it
// without the rest of the program.
class PushButtonGroupPictureSet {
public:
    struct Picture {
        int mask;
        int number;
    };

    // How many pixels of picture a pixel of the group's design size gets; the
    // pictures are only ever scaled down on screen.
    static constexpr int kPictureScale = 4;

    int number = 0;
    QSize designSize;
    QSize minimumSize;
    // Stretch factors of the frame grid (spacer, button column, spacer); empty
    // when the button column fills the frame.
    QList<int> frameRows;
    QList<int> frameColumns;
    // Stretch factors of the button column: buttons and gaps alternating.
    QList<int> columnRows;
    QStringList buttons;
    QList<Picture> pictures;
    // A label's pixel size as a share of its button's height, narrowed when
    // it would be wider than labelWidthShare of the button.
    static constexpr qreal kLabelShare = 0.55;
    static constexpr qreal kLabelWidthShare = 0.72;
    qreal labelShare = kLabelShare;
    qreal labelWidthShare = kLabelWidthShare;

    static const QList<PushButtonGroupPictureSet>& all();
    // nullptr when no set has that number.
    static const PushButtonGroupPictureSet* find(int number);
    static QString resourcePath(int set, int picture);

    // The picture number drawn for a mask, -1 when the set has none.
    int pictureFor(int mask) const;
    // Where button `index` sits on a picture of `size`, from the stretch factors.
    QRectF buttonArea(int index, const QSizeF& size) const;
    // The text drawn on button `index` ("Mic 1" for "Mic1"); empty for the
    // polarity button, which shows a sign.
    QString label(int index) const;
    // The bold face, sized in pixels, that button `index` is labelled in on a
    // picture of `size`.
    QFont labelFont(int index, const QSizeF& size) const;
    // The labels' face at a pixel size.
    static QFont labelFace(qreal pixels);
};
