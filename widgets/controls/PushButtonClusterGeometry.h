#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>

// The layout pieces that several push-button clusters share. Lengths are
// fractions of the cluster's own size: w and h are a hundredth of its width
// and height, kept in single precision, and every product is truncated.
class PushButtonClusterGeometry {
public:
    static float hundredth(int length);
    // x of a button `buttonWidth` wide centred in `width`.
    static int centredX(int width, int buttonWidth);
    // x of the left and right columns of a two-column cluster.
    static QPair<int, int> columnsX(int width, int buttonWidth);
    // The corner radius of buttons 1/`parts` of the height high.
    static int radius(int height, int parts);

    // Three microphone entries over `toggleCount` full-width toggles.
    struct MicrophoneStack {
        QList<QRect> indicators;
        QList<QRect> entries;
        QList<QRect> toggles;
        int radius;
    };
    static MicrophoneStack microphoneStack(const QSize& size, int toggleCount);

    // Source entries over the four mode entries of the effect clusters.
    struct SourcesAndModes {
        QList<QRect> indicators;
        QList<QRect> sources;
        QList<QRect> modes;
    };
    static SourcesAndModes sourcesAndModes(const QSize& size, int sourceCount);

    // SOLO, MUTE and the polarity button of one column, in that order:
    // polarity at the top, SOLO at 3/8 and MUTE at 6/8 of the height.
    static QList<QRect> soloMuteAntiColumn(int height, int x, int buttonWidth);
};
