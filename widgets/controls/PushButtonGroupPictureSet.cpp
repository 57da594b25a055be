#include "widgets/controls/PushButtonGroupPictureSet.h"

#include <QFontMetricsF>
#include <QHash>

#include <numeric>

namespace {

using Set = PushButtonGroupPictureSet;

const QString kLabelFamily = QStringLiteral("Noto Sans");
// The groups whose buttons are shown smallest get labels that fill their
// buttons further than the default shares do, so that they stay readable at
// the smallest scale.
// The microphone selector:
constexpr qreal kMicrophoneSelectorLabelShare = 0.93;
constexpr qreal kMicrophoneSelectorLabelWidthShare = 0.9;
// The microphone strips' four-button column (48V, AUTO, EQ, DUCKING):
constexpr qreal kFourButtonColumnLabelWidthShare = 0.9;
// The narrow ANTI, SOLO and MUTE column of the Pro mixer strips:
constexpr qreal kNarrowSoloMuteLabelWidthShare = 0.82;
// The headphone strip's EQ button:
constexpr qreal kHeadphoneEqLabelShare = 0.7;

QList<Set> buildSets()
{
    const QList<int> wideColumns { 11, 38, 11 };
    const QList<int> narrowColumns { 7, 26, 7 };
    const QList<int> twoRows { 14, 6, 14 };
    const QList<int> threeRows { 14, 6, 14, 6, 14 };
    const QList<int> fourRows { 14, 6, 14, 6, 14, 6, 14 };
    const QList<int> singleButtonRows { 11, 14, 10 };

    const QList<Set::Picture> oneButton { { 0, 0 }, { 1, 1 } };
    const QList<Set::Picture> antiSoloMute { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 4 }, { 4, 3 }, { 5, 6 }, { 6, 7 },
        { 7, 5 } };

    return {
        // MUTE of the loopback and output strips.
        { 1, { 120, 70 }, { 12, 7 }, singleButtonRows, wideColumns, { 1 }, { "MUTE" }, oneButton },
        // MUTE of the effect meter and BYPASS of the effect modules.
        { 2, { 120, 70 }, {}, singleButtonRows, wideColumns, { 1 }, { "MUTE" }, oneButton },
        { 3, { 120, 70 }, {}, singleButtonRows, wideColumns, { 1 }, { "BYPASS" }, oneButton },
        { 4, { 120, 100 }, { 6, 5 }, { 8, 34, 8 }, wideColumns, twoRows, { "SOLO", "MUTE" },
            { { 0, 0 }, { 1, 2 }, { 2, 3 }, { 3, 1 } } },
        // Noise-reduction type: nothing lit while bypassed.
        { 5, { 120, 100 }, {}, { 8, 34, 8 }, wideColumns, twoRows, { "NC1", "NC2" }, { { 0, 0 }, { 1, 2 }, { 2, 3 } } },
        { 7, { 120, 140 }, { 6, 7 }, { 8, 54, 8 }, wideColumns, threeRows, { "48V", "AUTO", "DUCKING" },
            { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 4 }, { 4, 3 }, { 5, 7 }, { 6, 5 }, { 7, 6 } } },
        // Reverb type: one of four lit.
        { 8, { 120, 180 }, {}, { 8, 74, 8 }, wideColumns, fourRows, { "STUDIO", "LIVE", "HALL", "BYPASS" },
            { { 1, 1 }, { 2, 5 }, { 4, 8 }, { 8, 10 } } },
        { 9, { 120, 140 }, { 6, 7 }, { 8, 54, 8 }, wideColumns, threeRows, { "ANTI", "SOLO", "MUTE" }, antiSoloMute },
        { 10, { 80, 140 }, { 4, 7 }, { 8, 54, 8 }, narrowColumns, threeRows, { "ANTI", "SOLO", "MUTE" }, antiSoloMute,
            Set::kLabelShare, kNarrowSoloMuteLabelWidthShare },
        { 11, { 80, 70 }, { 8, 7 }, singleButtonRows, narrowColumns, { 1 }, { "MUTE" }, oneButton },
        { 12, { 120, 100 }, { 6, 5 }, { 8, 34, 8 }, wideColumns, twoRows, { "48V", "AUTO" },
            { { 0, 0 }, { 1, 2 }, { 2, 1 }, { 3, 3 } } },
        // Microphone selector: exactly one lit.
        { 13, { 60, 70 }, { 6, 7 }, {}, {}, { 7, 7, 7, 7, 7 }, { "Mic1", "Mic35", "MicHP" },
            { { 1, 1 }, { 2, 2 }, { 4, 3 } }, kMicrophoneSelectorLabelShare, kMicrophoneSelectorLabelWidthShare },
        { 14, { 120, 50 }, { 12, 5 }, { 6, 14, 5 }, wideColumns, { 1 }, { "EQ" }, oneButton, kHeadphoneEqLabelShare,
            Set::kLabelWidthShare },
        { 15, { 120, 200 }, { 6, 10 }, { 13, 74, 13 }, wideColumns, fourRows, { "48V", "AUTO", "EQ", "DUCKING" },
            { { 0, 0 }, { 1, 1 }, { 2, 9 }, { 3, 2 }, { 4, 13 }, { 5, 8 }, { 6, 10 }, { 7, 3 }, { 8, 15 }, { 9, 6 },
                { 10, 12 }, { 11, 5 }, { 12, 14 }, { 13, 7 }, { 14, 11 }, { 15, 4 } },
            Set::kLabelShare, kFourButtonColumnLabelWidthShare },
        { 16, { 120, 160 }, { 6, 8 }, { 13, 54, 13 }, wideColumns, threeRows, { "48V", "AUTO", "EQ" },
            { { 0, 0 }, { 1, 1 }, { 2, 5 }, { 3, 2 }, { 4, 7 }, { 5, 4 }, { 6, 6 }, { 7, 3 } } },
    };
}

// The share [start, end) of the whole that part `index` of stretch factors takes.
QPair<qreal, qreal> span(const QList<int>& stretches, int index)
{
    const int total = std::accumulate(stretches.begin(), stretches.end(), 0);
    const int before = std::accumulate(stretches.begin(), stretches.begin() + index, 0);
    return { qreal(before) / total, qreal(before + stretches.at(index)) / total };
}

// The middle part of the frame grid, or the whole frame when it has no spacers.
QPair<qreal, qreal> centre(const QList<int>& frameStretches)
{
    return frameStretches.isEmpty() ? QPair<qreal, qreal>(0, 1) : span(frameStretches, 1);
}

} // namespace

const QList<PushButtonGroupPictureSet>& PushButtonGroupPictureSet::all()
{
    static const QList<PushButtonGroupPictureSet> sets = buildSets();
    return sets;
}

const PushButtonGroupPictureSet* PushButtonGroupPictureSet::find(int number)
{
    for (const PushButtonGroupPictureSet& set : all()) {
        if (set.number == number)
            return &set;
    }
    return nullptr;
}

QString PushButtonGroupPictureSet::resourcePath(int set, int picture)
{
    return QString(":/Image/PushButtonGroup/PBG%1_%2.png").arg(set).arg(picture);
}

int PushButtonGroupPictureSet::pictureFor(int mask) const
{
    for (const Picture& picture : pictures) {
        if (picture.mask == mask)
            return picture.number;
    }
    return -1;
}

QRectF PushButtonGroupPictureSet::buttonArea(int index, const QSizeF& size) const
{
    const auto [columnTop, columnBottom] = centre(frameRows);
    const auto [left, right] = centre(frameColumns);
    const auto [top, bottom] = span(columnRows, 2 * index);
    const qreal columnHeight = columnBottom - columnTop;
    return QRectF(left * size.width(), (columnTop + top * columnHeight) * size.height(), (right - left) * size.width(),
        (bottom - top) * columnHeight * size.height());
}

QString PushButtonGroupPictureSet::label(int index) const
{
    static const QHash<QString, QString> labels {
        { "Mic1", "Mic 1" },
        { "Mic35", "Mic-3.5" },
        { "MicHP", "Mic-HP" },
        { "ANTI", QString() },
    };
    const QString& button = buttons.at(index);
    return labels.value(button, button);
}

QFont PushButtonGroupPictureSet::labelFont(int index, const QSizeF& size) const
{
    const QRectF room = buttonArea(index, size);
    qreal pixels = room.height() * labelShare;
    const qreal width = QFontMetricsF(labelFace(pixels)).horizontalAdvance(label(index));
    if (width > room.width() * labelWidthShare)
        pixels *= room.width() * labelWidthShare / width;
    return labelFace(pixels);
}

QFont PushButtonGroupPictureSet::labelFace(qreal pixels)
{
    QFont font(kLabelFamily);
    font.setWeight(QFont::Bold);
    font.setPixelSize(qMax(1, qRound(pixels)));
    return font;
}
