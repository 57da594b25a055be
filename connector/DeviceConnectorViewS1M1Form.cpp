/*
 * Builds the view's widget tree from a table. setupUi walks pages(), buildPage gives each page a
 * grid, and addRow turns every table row into a spacer, a label or a nested grid holding buttons,
 * a check box or the bar. Labels, buttons and check boxes are made by addNamed, which also appends
 * them to the list for their kind, and the lookups by name search those lists. Widgets are created
 * without a parent and get one through the layout or stack they are added to, so the lists own
 * nothing.
 */
#include "connector/DeviceConnectorViewS1M1Form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QWidget>

namespace {

// Searches in order and returns the first exact, case-sensitive match, or null. The view's setText
// relies on the null to go on to the next kind of widget.
template <typename T>
T* named(const QList<T*>& widgets, const QString& objectName)
{
    for (T* widget : widgets) {
        if (widget->objectName() == objectName)
            return widget;
    }
    return nullptr;
}

// Lets a widget fill the cell that the stretches give it. A push button's default vertical policy
// is fixed, so without this it would not grow with its row.
void expandBothWays(QWidget* widget)
{
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// T follows from the list passed in, so the list decides which kind of widget is made.
template <typename T>
T* addNamed(const char* name, QList<T*>& widgets)
{
    auto* widget = new T;
    widget->setObjectName(name);
    expandBothWays(widget);
    widgets.append(widget);
    return widget;
}

// A spacer between the rows of a page: it grows with its row's stretch.
QSpacerItem* columnSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// A spacer between the widgets of a nested row.
QSpacerItem* rowSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

struct DeviceConnectorViewS1M1Form::Row {
    enum Kind { Spacer, SecondColumnSpacer, Label, ButtonRow, OneButtonRow, CheckBoxRow, BarRow };
    Kind kind;
    // A share of the page's height, relative to the sum of the stretches on the same page.
    int stretch;
    // The label's name, or the nested row's layout and widget names.
    const char* name = nullptr;
    // The nested kinds need first, and ButtonRow needs second as well; the other kinds leave
    // second null.
    const char* first = nullptr;
    const char* second = nullptr;
};

struct DeviceConnectorViewS1M1Form::Page {
    const char* name;
    const char* layout;
    // From top to bottom; the position in the list becomes the grid row.
    QList<Row> rows;
};

const QList<DeviceConnectorViewS1M1Form::Page>& DeviceConnectorViewS1M1Form::pages()
{
    using R = Row;
    // The stretches add up to 24. The label takes 3 of them and its middle lies at 10.5, a little
    // above the centre of the page.
    const auto message = [](const char* page, const char* layout, const char* label) {
        return Page { page, layout, { { R::Spacer, 9 }, { R::Label, 3, label }, { R::Spacer, 12 } } };
    };
    // The stretches add up to 63, with the label starting at 19 and the buttons at 29. Page6 below
    // keeps the same total: 13, 5 and 1 put its second label at 19 too, so its buttons and check
    // box stand where they do here.
    const auto retry = [](const char* page, const char* layout, const char* label, const char* buttons,
                                  const char* left, const char* right, const char* checkRow, const char* checkBox) {
        return Page { page, layout,
            { { R::Spacer, 19 }, { R::Label, 5, label }, { R::Spacer, 5 }, { R::ButtonRow, 7, buttons, left, right },
                { R::Spacer, 12 }, { R::CheckBoxRow, 5, checkRow, checkBox }, { R::Spacer, 10 } } };
    };
    // The last spacer's 27 equals the 12, 5 and 10 that retry spends below its buttons, so the
    // label and buttons do not move when one page replaces the other. A null second name selects
    // the row with a single button.
    const auto outcome = [](const char* page, const char* layout, const char* label, const char* buttons,
                                    const char* first, const char* second) {
        const Row buttonRow = second ? Row { R::ButtonRow, 7, buttons, first, second }
                                     : Row { R::OneButtonRow, 7, buttons, first };
        return Page { page, layout,
            { { R::Spacer, 19 }, { R::Label, 5, label }, { R::Spacer, 5 }, buttonRow, { R::Spacer, 27 } } };
    };
    // The order here is the page's index on the stack and must match the view's Page enum: PageA
    // is the eleventh entry and so has index 10. The table is built on the first call and shared
    // by later ones.
    static const QList<Page> table {
        message("Page0", "gridLayout_2", "Page0Label1"),
        message("Page1", "gridLayout_3", "Page1Label1"),
        message("Page2", "gridLayout_4", "Page2Label1"),
        message("Page3", "gridLayout_5", "Page3Label1"),
        message("Page4", "gridLayout_6", "Page4Label1"),
        message("Page5", "gridLayout_10", "Page5Label1"),
        { "Page6", "gridLayout_9",
            { { R::Spacer, 13 }, { R::Label, 5, "Page6Label1" }, { R::Spacer, 1 }, { R::Label, 5, "Page6Label2" },
                { R::Spacer, 5 }, { R::ButtonRow, 7, "gridLayout_7", "Page6PushButton1", "Page6PushButton2" },
                { R::Spacer, 12 }, { R::CheckBoxRow, 5, "gridLayout_8", "Page6CheckBox" }, { R::Spacer, 10 } } },
        retry("Page7", "gridLayout_13", "Page7Label1", "gridLayout_11", "Page7PushButton1", "Page7PushButton2",
            "gridLayout_12", "Page7CheckBox"),
        { "Page8", "gridLayout_18",
            { { R::SecondColumnSpacer, 25 }, { R::Label, 10, "Page8Label1" }, { R::Spacer, 6 },
                { R::BarRow, 1, "gridLayout_14", "Page8ProgressBar" }, { R::Spacer, 4 },
                { R::Label, 10, "Page8Label2" }, { R::Spacer, 40 } } },
        retry("Page9", "gridLayout_17", "Page9Label1", "gridLayout_15", "Page9PushButton1", "Page9PushButton2",
            "gridLayout_16", "Page9CheckBox"),
        outcome("PageA", "gridLayout_39", "PageALabel1", "gridLayout_38", "PageAPushButton1", "PageAPushButton2"),
        outcome("PageB", "gridLayout_19", "PageBLabel", "gridLayout_40", "PageBPushButton", nullptr),
        outcome("PageC", "gridLayout_20", "PageCLabel", "gridLayout_41", "PageCPushButton", nullptr),
    };
    return table;
}

void DeviceConnectorViewS1M1Form::setupUi(QWidget* form)
{
    form->setObjectName("DeviceConnectorViewS1M1");
    form->setWindowTitle("Form");
    form->resize(300, 200);
    // An explicit minimum takes precedence over the one the layouts would ask for, so the view can
    // be made very small.
    form->setMinimumSize(30, 20);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setContentsMargins(0, 0, 0, 0);
    stackedWidget = new QStackedWidget(form);
    stackedWidget->setObjectName("stackedWidget");
    stackedWidget->setLineWidth(0);
    gridLayout->addWidget(stackedWidget, 0, 0);
    // The stack takes ownership of each page and numbers the pages in the order they are added.
    for (const Page& page : pages())
        stackedWidget->addWidget(buildPage(page));
    stackedWidget->setCurrentIndex(0);
}

QWidget* DeviceConnectorViewS1M1Form::buildPage(const Page& page)
{
    auto* widget = new QWidget;
    widget->setObjectName(page.name);
    expandBothWays(widget);
    auto* layout = new QGridLayout(widget);
    layout->setObjectName(page.layout);
    // Without margins the stretches share out the page's full height, apart from the layout's own
    // spacing.
    layout->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index < page.rows.size(); ++index) {
        addRow(layout, index, page.rows.at(index));
        layout->setRowStretch(index, page.rows.at(index).stretch);
    }
    return widget;
}

void DeviceConnectorViewS1M1Form::addRow(QGridLayout* layout, int index, const Row& row)
{
    switch (row.kind) {
    case Row::Spacer:
        layout->addItem(columnSpacer(), index, 0);
        break;
    case Row::SecondColumnSpacer:
        // Keeps a narrow empty column to the right of the page's content.
        layout->addItem(columnSpacer(), index, 1);
        break;
    case Row::Label:
        layout->addWidget(addLabel(row.name), index, 0);
        break;
    case Row::ButtonRow: {
        // Each button takes 8 of 43 parts with 1 part between them; the equal 13s at the sides
        // centre the pair.
        QGridLayout* buttons = addNestedRow(layout, index, row.name, { 13, 8, 1, 8, 13 });
        buttons->addWidget(addPushButton(row.first), 0, 1);
        buttons->addWidget(addPushButton(row.second), 0, 3);
        break;
    }
    case Row::OneButtonRow:
        // The button takes 40 of 240 parts, a sixth of the width, in the middle.
        addNestedRow(layout, index, row.name, { 100, 40, 100 })->addWidget(addPushButton(row.first), 0, 1);
        break;
    case Row::CheckBoxRow:
        // The box starts after 2 of 17 parts, so it stands near the left edge instead of in the
        // middle.
        addNestedRow(layout, index, row.name, { 2, 5, 10 })->addWidget(addCheckBox(row.first), 0, 1);
        break;
    case Row::BarRow:
        // The view reaches the bar through this one pointer, so the table may hold only one row of
        // this kind.
        Page8ProgressBar = new QProgressBar;
        Page8ProgressBar->setObjectName(row.first);
        expandBothWays(Page8ProgressBar);
        // The bar's row has 1 of 96 parts, about 2 pixels at a height of 200. Without this minimum
        // the style's own size for a bar would force the row taller.
        Page8ProgressBar->setMinimumSize(1, 1);
        Page8ProgressBar->setRange(0, 100);
        Page8ProgressBar->setValue(0);
        Page8ProgressBar->setAlignment(Qt::AlignCenter);
        Page8ProgressBar->setTextVisible(false);
        addNestedRow(layout, index, row.name, { 10, 25, 10 })->addWidget(Page8ProgressBar, 0, 1);
        break;
    }
}

// A one-row grid with a spacer in every column that has no widget yet; the
// caller puts its widgets into the odd columns.
QGridLayout* DeviceConnectorViewS1M1Form::addNestedRow(
    QGridLayout* layout, int index, const char* name, const QList<int>& stretches)
{
    auto* row = new QGridLayout;
    row->setObjectName(name);
    row->setContentsMargins(0, 0, 0, 0);
    // Fills the even columns: five stretches give spacers in 0, 2 and 4 and leave 1 and 3 for
    // widgets.
    for (int column = 0; column < stretches.size(); column += 2)
        row->addItem(rowSpacer(), 0, column);
    for (int column = 0; column < stretches.size(); ++column)
        row->setColumnStretch(column, stretches.at(column));
    // Hands the nested grid to the page's layout, so widgets the caller adds afterwards become
    // children of the page.
    layout->addLayout(row, index, 0);
    return row;
}

QLabel* DeviceConnectorViewS1M1Form::addLabel(const char* name)
{
    QLabel* label = addNamed(name, labels);
    label->setLineWidth(0);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* DeviceConnectorViewS1M1Form::addPushButton(const char* name)
{
    return addNamed(name, pushButtons);
}

QCheckBox* DeviceConnectorViewS1M1Form::addCheckBox(const char* name)
{
    return addNamed(name, checkBoxes);
}

QLabel* DeviceConnectorViewS1M1Form::label(const QString& objectName) const
{
    return named(labels, objectName);
}

// Each kind has its own list, so the name of a label or check box gives null here.
QPushButton* DeviceConnectorViewS1M1Form::pushButton(const QString& objectName) const
{
    return named(pushButtons, objectName);
}

QCheckBox* DeviceConnectorViewS1M1Form::checkBox(const QString& objectName) const
{
    return named(checkBoxes, objectName);
}
