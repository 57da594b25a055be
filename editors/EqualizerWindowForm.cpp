/*
 * Builds the widget tree of an equaliser window in two stages. setupUi creates the title row and
 * the body row and stacks them in verticalLayout, leaving gridLayout_6 and gridLayout_7 empty
 * under the INPUT and OUTPUT captions. placeControls later fills those two grids with the caller's
 * meters and faders. It must run after setupUi, because both grid pointers are null until then.
 */
#include "editors/EqualizerWindowForm.h"

#include "editors/EqualizerPanelS1M1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// With on given, the layout is installed on that widget at once. Without it the layout has no
// owner until addLayout puts it into another layout, so each layout made that way has to be added
// somewhere.
template <typename Layout>
Layout* bareLayout(const char* name, QWidget* on = nullptr)
{
    auto* layout = on ? new Layout(on) : new Layout;
    layout->setObjectName(name);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The parent owns the new widget, so the pointers kept in the form are never deleted by it.
template <typename Widget>
Widget* named(const char* name, QWidget* parent, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setSizePolicy(horizontal, vertical);
    return widget;
}

QLabel* centredLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = named<QLabel>(name, parent, QSizePolicy::Preferred, QSizePolicy::Preferred);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

void EqualizerWindowForm::setupUi(QWidget* form)
{
    verticalLayout = bareLayout<QVBoxLayout>("verticalLayout", form);

    widgetTop = named<QWidget>("widgetTop", form, QSizePolicy::Preferred, QSizePolicy::Preferred);
    horizontalLayout = bareLayout<QHBoxLayout>("horizontalLayout", widgetTop);
    buttonSwitch = named<QPushButton>("buttonSwitch", widgetTop, QSizePolicy::Minimum, QSizePolicy::Minimum);
    buttonSwitch->setCheckable(true);
    labelTitle = named<QLabel>("labelTitle", widgetTop, QSizePolicy::Expanding, QSizePolicy::Minimum);
    labelTitle->setText(QStringLiteral("EQ"));
    labelTitle->setAlignment(Qt::AlignCenter);
    buttonClose = named<QPushButton>("buttonClose", widgetTop, QSizePolicy::Minimum, QSizePolicy::Minimum);
    horizontalLayout->addWidget(buttonSwitch);
    // The two equal spacers keep the title centred between the buttons. 260 is only the preferred
    // width: an Expanding spacer can shrink to nothing in a narrow window, while the Minimum
    // policy holds the row at 20 pixels or more in height.
    horizontalLayout->addItem(new QSpacerItem(260, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout->addWidget(labelTitle);
    horizontalLayout->addItem(new QSpacerItem(260, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout->addWidget(buttonClose);
    horizontalLayout->setAlignment(Qt::AlignTop);
    verticalLayout->addWidget(widgetTop);

    // Made without a widget because form already has verticalLayout as its layout. The last line
    // of setupUi nests this one in it.
    horizontalLayout_2 = bareLayout<QHBoxLayout>("horizontalLayout_2");
    widgetLeft = named<QWidget>("widgetLeft", form, QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_2 = bareLayout<QVBoxLayout>("verticalLayout_2", widgetLeft);
    label = centredLabel("label", QStringLiteral("INPUT"), widgetLeft);
    gridLayout_6 = bareLayout<QGridLayout>("gridLayout_6");
    verticalLayout_2->addWidget(label);
    verticalLayout_2->addLayout(gridLayout_6);

    widgetEqPanel = named<EqualizerPanelS1M1>("widgetEqPanel", form, QSizePolicy::Expanding, QSizePolicy::Expanding);

    widgetRight = named<QWidget>("widgetRight", form, QSizePolicy::Preferred, QSizePolicy::Preferred);
    gridLayout_4 = bareLayout<QGridLayout>("gridLayout_4", widgetRight);
    label_2 = centredLabel("label_2", QStringLiteral("OUTPUT"), widgetRight);
    gridLayout_7 = bareLayout<QGridLayout>("gridLayout_7");
    gridLayout_4->addWidget(label_2, 0, 0);
    gridLayout_4->addLayout(gridLayout_7, 1, 0);

    horizontalLayout_2->addWidget(widgetLeft);
    horizontalLayout_2->addWidget(widgetEqPanel);
    horizontalLayout_2->addWidget(widgetRight);
    verticalLayout->addLayout(horizontalLayout_2);
}

// Adding a widget to a grid also reparents it to the column that holds the grid, so widgetLeft and
// widgetRight own the controls afterwards. Only the meters are remembered here. Call it once per
// form, since a second call would add to the same cells without removing what is there.
void EqualizerWindowForm::placeControls(QWidget* inputMeter, QWidget* inputFader, QWidget* outputMeter, QWidget* outputFader)
{
    widgetMeter = inputMeter;
    widgetMeter2 = outputMeter;
    gridLayout_6->addWidget(inputMeter, 0, 0);
    // Without a fader column 1 does not exist, and the meter gets the grid's whole width.
    if (inputFader)
        gridLayout_6->addWidget(inputFader, 0, 1);
    gridLayout_7->addWidget(outputMeter, 0, 0);
    if (outputFader)
        gridLayout_7->addWidget(outputFader, 0, 1);
}
