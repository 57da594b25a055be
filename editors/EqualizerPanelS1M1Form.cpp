/*
 * Builds the widget tree of the equaliser panel in a single pass from the outside in, and leaves
 * each widget and layout in a public pointer for the panel to use. Two local templates create the
 * objects with a Qt parent, which owns and deletes them, so the pointers are valid only while that
 * parent lives. A parent and its layout must exist before anything is added to them, and the texts
 * come last because setting them dereferences the finished buttons.
 */
#include "editors/EqualizerPanelS1M1Form.h"

#include "editors/EqualizerControllerS1M1.h"
#include "widgets/display/Chart.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Passing the owner to the constructor installs the layout on that widget. The owner must not have
// a layout yet, because Qt keeps the first one and refuses the second.
template <typename Layout>
Layout* tightLayout(QWidget* owner, const char* name)
{
    auto* layout = new Layout(owner);
    layout->setObjectName(name);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Gives the child a parent but no place: the caller still has to add it to a layout.
template <typename T>
T* namedChild(QWidget* parent, const char* name)
{
    auto* child = new T(parent);
    child->setObjectName(name);
    return child;
}

} // namespace

void EqualizerPanelS1M1Form::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName("EqualizerPanelS1M1");
    form->resize(1246, 738);
    form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout = tightLayout<QHBoxLayout>(form, "horizontalLayout");

    widget = namedChild<QWidget>(form, "widget");
    horizontalLayout->addWidget(widget);

    widgetLeft = namedChild<QWidget>(form, "widgetLeft");
    widgetLeft->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_2 = tightLayout<QVBoxLayout>(widgetLeft, "verticalLayout_2");

    frameButtonHead = namedChild<QFrame>(widgetLeft, "frameButtonHead");
    frameButtonHead->setFrameShape(QFrame::NoFrame);
    frameButtonHead->setFrameShadow(QFrame::Plain);
    frameButtonHead->setLineWidth(0);
    gridLayout = tightLayout<QGridLayout>(frameButtonHead, "gridLayout");
    pushButtonHead = namedChild<QPushButton>(frameButtonHead, "pushButtonHead");
    pushButtonHead->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pushButtonHead->setMinimumSize(1, 1);
    pushButtonHead->setCheckable(true);
    gridLayout->addWidget(pushButtonHead, 0, 0);
    gridLayout->setColumnStretch(0, 100);
    verticalLayout_2->addWidget(frameButtonHead);

    widgetButtons = namedChild<QWidget>(widgetLeft, "widgetButtons");
    horizontalLayout_2 = tightLayout<QHBoxLayout>(widgetButtons, "horizontalLayout_2");
    buttonTarget = addToggle("buttonTarget", true);
    buttonSource = addToggle("buttonSource", true);
    buttonEach = addToggle("buttonEach", true);
    buttonCombined = addToggle("buttonCombined", true);
    buttonFiltered = addToggle("buttonFiltered", true);
    buttonCompensated = addToggle("buttonCompensated", false);
    verticalLayout_2->addWidget(widgetButtons);

    widgetChart = namedChild<Chart>(widgetLeft, "widgetChart");
    widgetChart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_2->addWidget(widgetChart);

    widgetController = namedChild<EqualizerControllerS1M1>(widgetLeft, "widgetController");
    widgetController->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_2->addWidget(widgetController);
    horizontalLayout->addWidget(widgetLeft);

    widgetRight = namedChild<QWidget>(form, "widgetRight");
    verticalLayout = tightLayout<QVBoxLayout>(widgetRight, "verticalLayout");
    widgetToolButton = namedChild<QToolButton>(widgetRight, "widgetToolButton");
    verticalLayout->addWidget(widgetToolButton);
    // Takes the height left below the tool button and so holds it at the top; being Expanding, it
    // can shrink below its preferred 728 pixels when the window is low.
    verticalSpacer = new QSpacerItem(20, 728, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer);
    horizontalLayout->addWidget(widgetRight);

    retranslateUi(form);
}

// Appends to the row, so the order of the calls in setupUi is the order on screen; widgetButtons
// and horizontalLayout_2 must be set first.
QPushButton* EqualizerPanelS1M1Form::addToggle(const char* name, bool checked)
{
    auto* button = namedChild<QPushButton>(widgetButtons, name);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setCheckable(true);
    // setChecked has no effect on a button that is not checkable, so it follows setCheckable. The
    // panel has no pointer to the button yet, so its slots do not hear this first state.
    button->setChecked(checked);
    horizontalLayout_2->addWidget(button);
    return button;
}

void EqualizerPanelS1M1Form::retranslateUi(QWidget* form)
{
    form->setWindowTitle("Form");
    pushButtonHead->setText(QString());
    widgetToolButton->setText(QString());
    buttonTarget->setText("Target");
    buttonSource->setText("Source FR");
    buttonEach->setText("Each Filter");
    buttonCombined->setText("Combined Filter");
    buttonFiltered->setText("Filtered FR");
    buttonCompensated->setText("Compensated");
}
