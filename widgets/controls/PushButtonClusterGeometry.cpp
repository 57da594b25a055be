/*
 * Turns a cluster's size into button and indicator rectangles by pure arithmetic, keeping no
 * state. In the two stacks the row height is what the percentage margins and gaps leave over,
 * split by a fixed number of rows, so rounding leaves spare pixels at the bottom.
 */
#include "widgets/controls/PushButtonClusterGeometry.h"

#include <QtGlobal>

float PushButtonClusterGeometry::hundredth(int length)
{
    return float(length / 100.0);
}

int PushButtonClusterGeometry::centredX(int width, int buttonWidth)
{
    return (width - buttonWidth) / 2;
}

QPair<int, int> PushButtonClusterGeometry::columnsX(int width, int buttonWidth)
{
    // Each column is centred in its own half: width 200 with buttons 60 wide gives x 20 and 120.
    const int left = (width - 2 * buttonWidth) / 4;
    return { left, left + width / 2 };
}

int PushButtonClusterGeometry::radius(int height, int parts)
{
    return int(0.8 * height / parts);
}

PushButtonClusterGeometry::MicrophoneStack PushButtonClusterGeometry::microphoneStack(
    const QSize& size, int toggleCount)
{
    const float w = hundredth(size.width());
    const float h = hundredth(size.height());
    const int top = int(15 * h);
    const int gap = int(3 * h);
    const int groupGap = int(10 * h);
    // Six rows are reserved whatever toggleCount is: height 200 gives a row of 20 and toggles from
    // 122, three of them ending at 194, while a fourth would start at 200.
    const int row = qMax(0, (size.height() - 3 * gap - int(5 * h) - groupGap - top) / 6);
    const int indicatorX = int(10 * w);
    const int indicatorWidth = int(6 * w);
    const int textX = 2 * indicatorWidth + indicatorX;

    MicrophoneStack stack;
    for (int i = 0; i < 3; ++i) {
        const int y = top + i * (row + gap);
        stack.indicators.append(QRect(indicatorX, y, indicatorWidth, row));
        stack.entries.append(QRect(textX, y, size.width() - textX, row));
    }
    const int togglesTop = top + 3 * row + 2 * gap + groupGap;
    for (int j = 0; j < toggleCount; ++j)
        stack.toggles.append(QRect(0, togglesTop + j * (row + gap), size.width(), row));
    // row / 2 is an integer division, so rows of 20 and 21 both give radius 8.
    stack.radius = int(row / 2 * 0.8);
    return stack;
}

PushButtonClusterGeometry::SourcesAndModes PushButtonClusterGeometry::sourcesAndModes(
    const QSize& size, int sourceCount)
{
    const float w = hundredth(size.width());
    const float h = hundredth(size.height());
    const int label = int(10 * w);
    const int top = int(12 * h);
    const int gap = int(2 * h);
    const int groupGap = int(18 * h);
    const int row = qMax(0, (size.height() - 6 * gap - int(3 * h) - groupGap - top) / 7);
    const int entryWidth = size.width() - 2 * label;

    SourcesAndModes result;
    for (int i = 0; i < sourceCount; ++i) {
        const int y = top + i * (row + gap);
        result.indicators.append(QRect(0, y, label, row));
        result.sources.append(QRect(2 * label, y, entryWidth, row));
    }
    for (int j = 0; j < 4; ++j) {
        // Room for three sources is kept whatever sourceCount is, so the modes stay put: at height
        // 200 the row is 15 and the first mode sits at 113.
        const int y = top + groupGap + (3 + j) * row + (2 + j) * gap;
        result.modes.append(QRect(2 * label / 3, y, int(1.1 * entryWidth), row));
    }
    return result;
}

QList<QRect> PushButtonClusterGeometry::soloMuteAntiColumn(int height, int x, int buttonWidth)
{
    const int row = height / 4;
    return {
        QRect(x, int(3.0 * height / 8), buttonWidth, row),
        QRect(x, int(6.0 * height / 8), buttonWidth, row),
        QRect(x, 0, buttonWidth, row),
    };
}
