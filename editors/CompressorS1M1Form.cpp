/*
 * Builds the widget tree of the compressor dialog inside the content widget and keeps pointers to
 * the parts the dialog works with. The title bar is made first, then the lower half, where
 * buildBottom has to create widget_2 before buildMeterBand fills it, and dialCell makes one
 * captioned cell per dial. Places in the lower half come from stretch shares rather than pixels,
 * so they scale with the window. The widgets belong to their Qt parents.
 */
#include "editors/CompressorS1M1Form.h"

#include "widgets/controls/DialS1M5.h"
#include "widgets/display/Chart.h"
#include "widgets/display/StretchGrid.h"
#include "widgets/display/VolumeMeterS1M1.h"
#include "widgets/display/VolumeMeterS1M6.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Returns its argument with the type unchanged, so a widget can be created, named and assigned in
// one expression.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* centredLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = named(new QLabel(QString::fromUtf8(text), parent), name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Takes only the room the stretch factors give it.
void expanding(QWidget* widget)
{
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    widget->setMinimumSize(0, 0);
}

// Has no owner yet; the layout it is added to takes it over.
QSpacerItem* spacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
}

} // namespace

CompressorS1M1Form::CompressorS1M1Form(QWidget* content)
{
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    buildTop(content);
    buildBottom(content);
    layout->addWidget(widgetTop);
    layout->addWidget(bottomWidget);
}

void CompressorS1M1Form::buildTop(QWidget* content)
{
    widgetTop = named(new QWidget(content), "widgetTop");
    buttonSwitch = named(new QPushButton(widgetTop), "buttonSwitch");
    buttonSwitch->setCheckable(true);
    labelTitle = centredLabel(widgetTop, "labelTitle", "COMP");
    labelTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buttonClose = named(new QPushButton(widgetTop), "buttonClose");
    auto* row = new QHBoxLayout(widgetTop);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignTop);
    row->addWidget(buttonSwitch);
    // This spacer and its twin behind the title have the same policy, so they share free width
    // evenly on both sides.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(labelTitle);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(buttonClose);
}

void CompressorS1M1Form::buildMeterBand()
{
    volumeLeft = named(new VolumeMeterS1M6(widget_2), "volumeLeft");
    compressMeter = named(new QProgressBar(widget_2), "compressMeter");
    compressMeter->setRange(0, 360);
    compressMeter->setValue(360);
    compressMeter->setOrientation(Qt::Vertical);
    compressMeter->setInvertedAppearance(true);
    compressMeter->setTextVisible(false);
    // An explicit minimum width overrides the bar's own minimum size hint, so its column can
    // shrink to the narrow share it gets below.
    compressMeter->setMinimumSize(1, 0);
    compressorChart = named(new Chart(widget_2), "compressorChart");
    volumeRight = named(new VolumeMeterS1M1(widget_2), "volumeRight");
    for (QWidget* widget : std::initializer_list<QWidget*> { volumeLeft, compressorChart, volumeRight })
        expanding(widget);
    // Only the policy is set: expanding() would also put the minimum back to 0 and so let the size
    // hint apply again.
    compressMeter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The shares add up to 284, so the chart with 213 gets three quarters of the width; the bare
    // fives are gaps.
    QGridLayout* band = StretchGrid::row({ { volumeLeft, 29 }, { compressMeter, 3 }, 5, { compressorChart, 213 }, 5,
                                           { volumeRight, 29 } });
    widget_2->setLayout(band);
}

// dial and caption are references to the form's members, which are filled in here. The shares 8, 2
// and 70 add up to 80, the row share of a dial in buildBottom.
QWidget* CompressorS1M1Form::dialCell(DialS1M5*& dial, QLabel*& caption, const char* dialName,
                                      const char* captionName, const char* text)
{
    auto* cell = new QWidget(bottomWidget);
    caption = centredLabel(cell, captionName, text);
    expanding(caption);
    dial = named(new DialS1M5(cell), dialName);
    expanding(dial);
    cell->setLayout(StretchGrid::column({ { caption, 8 }, 2, { dial, 70 } }));
    expanding(cell);
    return cell;
}

void CompressorS1M1Form::buildBottom(QWidget* content)
{
    bottomWidget = named(new QWidget(content), "bottomWidget");
    widget_2 = named(new QWidget(bottomWidget), "widget_2");
    expanding(widget_2);
    buildMeterBand();

    auto* dials = new QGridLayout;
    dials->setSpacing(0);
    dials->setContentsMargins(0, 0, 0, 0);
    dials->addWidget(dialCell(dialThreshold, labelThreshold, "dialThreshold", "labelThreshold", "Threshold"), 0, 0);
    dials->addWidget(dialCell(dialRatio, labelRatio, "dialRatio", "labelRatio", "Ratio"), 0, 2);
    dials->addWidget(dialCell(dialAttack, labelAttack, "dialAttack", "labelAttack", "Attack"), 2, 0);
    dials->addWidget(dialCell(dialRelease, labelRelease, "dialRelease", "labelRelease", "Release"), 2, 2);
    dials->addWidget(dialCell(dialGain, labelGain, "dialGain", "labelGain", "Gain"), 4, 0);
    dials->addWidget(dialCell(dialMix, labelMix, "dialMix", "labelMix", "Mix"), 4, 2);
    // The dials sit in rows 0, 2 and 4 and in the outer columns. The shares of 20 are the gaps
    // between them, and 7 is left below the last row.
    const int rows[] = { 80, 20, 80, 20, 80, 7 };
    const int columns[] = { 65, 20, 65 };
    for (int row = 0; row < 6; ++row)
        dials->setRowStretch(row, rows[row]);
    for (int column = 0; column < 3; ++column)
        dials->setColumnStretch(column, columns[column]);
    dials->addItem(spacer(), 5, 1);
    dials->addItem(spacer(), 1, 1);
    dials->addItem(spacer(), 3, 1);

    buttonAuto = named(new QPushButton(QStringLiteral("Auto"), bottomWidget), "buttonAuto");
    buttonAuto->setCheckable(true);
    auto* autoRow = new QHBoxLayout;
    autoRow->setSpacing(0);
    autoRow->setContentsMargins(0, 0, 0, 0);
    autoRow->addItem(spacer());
    autoRow->addWidget(buttonAuto);
    autoRow->addItem(spacer());
    auto* autoArea = new QGridLayout;
    autoArea->setSpacing(0);
    autoArea->setContentsMargins(0, 0, 0, 0);
    autoArea->addLayout(autoRow, 0, 0);
    autoArea->addItem(spacer(), 0, 1);
    autoArea->addItem(spacer(), 1, 0);
    autoArea->setRowStretch(0, 10);
    autoArea->setRowStretch(1, 30);
    // 65 + 85 makes 150, as 65 + 20 + 65 does for the dials, so the Auto button is centred under
    // the Gain dial in column 0. The row shares 10 and 30 keep it in the top quarter.
    autoArea->setColumnStretch(0, 65);
    autoArea->setColumnStretch(1, 85);

    // Both columns add up to 295, as 255 + 40 and as 270 + 25, so a share is equally high in each.
    QGridLayout* dialColumn = StretchGrid::column({ { dials, 255 }, { autoArea, 40 } });
    QGridLayout* meterColumn = StretchGrid::column({ { widget_2, 270 }, 25 });
    bottomWidget->setLayout(StretchGrid::row({ 30, { meterColumn, 300 }, 18, { dialColumn, 152 }, 20 }));
}
