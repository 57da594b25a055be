/*
 * Builds the widget tree of the window: a central widget holding a stack of six pages, plus a
 * status bar. setupUi creates the stack first, because each page builder ends by adding its page
 * to it; the order in which setupUi calls the builders therefore fixes the stack indexes, from
 * upgrade at 0 to Pro at 5. The builders work through the small helpers of the unnamed namespace,
 * which create a widget, name it, set its size policy and strip spacing and margins. What they
 * create is kept in the public members, which stay null until setupUi has run.
 */
#include "mainwindow/MainWindow_R74Form.h"

#include "fields/FieldEffectS1M1.h"
#include "fields/FieldHeadS1M1.h"
#include "fields/FieldHeadS1M2.h"
#include "fields/FieldInputS1M1.h"
#include "fields/FieldLoopbackS1M1.h"
#include "fields/FieldMixerS1M1.h"
#include "fields/FieldOriginS1M1.h"
#include "fields/FieldOriginS1M2.h"
#include "fields/FieldOutputS1M1.h"
#include "settings/R74_PrivateWidget2.h"
#include "settings/R74_PrivateWidget5.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>

namespace {

// Every widget of the tree grows both ways and keeps its height-for-width flag.
template <typename T>
T* expanding(T* widget, const char* name)
{
    widget->setObjectName(name);
    // A fresh policy replaces the one the widget's constructor chose. Only the height-for-width
    // flag is read back from the old policy, so stretch factors or a control type set there fall
    // back to the defaults.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
    return widget;
}

// T needs a constructor that takes the parent alone. With a non-null parent, Qt's parent-child
// ownership deletes the widget together with that parent, so callers keep a plain pointer.
template <typename T>
T* widget(QWidget* parent, const char* name)
{
    return expanding(new T(parent), name);
}

// Panels take their parent and an empty name; the page builders name them.
template <typename T>
T* panel(QWidget* parent, const char* name)
{
    return expanding(new T(parent, QString()), name);
}

// The window paints its sheet's black behind everything. What only lays the
// pages out (the central widget, the stack, the pages, their frames and
// splitters) is marked see-through there, so that a repaint does not fill the
// same black again for each container stacked under a strip.
template <typename T>
T* seeThrough(T* container)
{
    // This is a dynamic property, so a style sheet can select on it. Setting it while the tree is
    // being built means it is there before the widget is first shown and styled; changing it later
    // would need the style to be applied again.
    container->setProperty("seeThrough", true);
    return container;
}

// The page starts without a parent and so without an owner. The stack adopts it when the builder
// calls addWidget as its last step; a builder that returned earlier would leave the page unowned
// and out of the stack.
QWidget* page(const char* name)
{
    return seeThrough(widget<QWidget>(nullptr, name));
}

QFrame* frame(QWidget* parent, const char* name)
{
    QFrame* body = seeThrough(widget<QFrame>(parent, name));
    body->setFrameShape(QFrame::NoFrame);
    body->setFrameShadow(QFrame::Plain);
    body->setLineWidth(0);
    return body;
}

// The handle width of 6 equals the gap that menuRow and splitterColumn leave between their cells,
// so panels stand equally far apart whether a handle or a layout gap separates them.
QSplitter* splitter(QWidget* parent, const char* name)
{
    QSplitter* split = seeThrough(widget<QSplitter>(parent, name));
    split->setOrientation(Qt::Horizontal);
    split->setHandleWidth(6);
    split->setLineWidth(0);
    return split;
}

QLabel* label(QWidget* parent, const char* name)
{
    QLabel* text = widget<QLabel>(parent, name);
    text->setLineWidth(0);
    text->setAlignment(Qt::AlignCenter);
    return text;
}

// With an owner the grid installs itself as that widget's layout, and a widget can have only one.
// Without an owner it belongs to nobody until addLayout nests it in another grid. Spacing and
// margins are zeroed explicitly, since Qt would otherwise take them from the style.
QGridLayout* grid(const char* name, QWidget* owner = nullptr)
{
    auto* layout = owner ? new QGridLayout(owner) : new QGridLayout;
    layout->setObjectName(name);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QGridLayout* grid(const char* name, QWidget* owner, int horizontal, int vertical)
{
    // The other overload runs first because its setSpacing(0) writes both directions; called
    // afterwards it would wipe out the two gaps set here.
    QGridLayout* layout = grid(name, owner);
    layout->setHorizontalSpacing(horizontal);
    layout->setVerticalSpacing(vertical);
    return layout;
}

QSpacerItem* verticalSpacer(int height)
{
    // The height is the preferred size and not a limit: the item may grow vertically, and the row
    // stretches decide how much it gets. The layout that receives the spacer through addItem owns
    // it.
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem* horizontalSpacer(int width, int height)
{
    return new QSpacerItem(width, height, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The position in the list is the row number, and the factors are relative weights. With { 20, 625
// }, row 0 gets 20 parts of 645 and row 1 the other 625, as far as the size limits of the widgets
// allow.
void setRowStretches(QGridLayout* layout, std::initializer_list<int> stretches)
{
    int row = 0;
    for (int stretch : stretches)
        layout->setRowStretch(row++, stretch);
}

void setColumnStretches(QGridLayout* layout, std::initializer_list<int> stretches)
{
    int column = 0;
    for (int stretch : stretches)
        layout->setColumnStretch(column++, stretch);
}

// A page's splitter column: a frame whose grid stacks its panels 6 apart,
// with a margin on the page's outer side.
QFrame* splitterColumn(QSplitter* split, const char* name, const char* layoutName, QGridLayout** layout,
    const QMargins& margins)
{
    // The column has the splitter as parent, and columns stand left to right in the order they are
    // added, so the left one must be built first. The new grid goes out through the layout
    // argument, usually a member of the form, which lets the caller add panels right after the
    // call. Margins read left, top, right, bottom: { 10, 0, 0, 0 } indents the left edge.
    QFrame* column = frame(split, name);
    *layout = grid(layoutName, column, 0, 6);
    (*layout)->setContentsMargins(margins);
    split->addWidget(column);
    return column;
}

// The row under a column's first panel: panels left, the configuration menu
// right, 85 to 15.
QGridLayout* menuRow(QFrame* row, const char* layoutName, QWidget* left, QWidget* menu)
{
    QGridLayout* layout = grid(layoutName, row, 6, 0);
    // Without a left widget, column 0 stays empty but keeps its stretch of 85, so the menu still
    // sits in the right-hand share instead of filling the row.
    if (left)
        layout->addWidget(left, 0, 0);
    layout->addWidget(menu, 0, 1);
    setColumnStretches(layout, { 85, 15 });
    return layout;
}

// A page: the header in row 0 over the body in row 1, stretched 20 to 625.
QGridLayout* headedPage(QWidget* page, const char* layoutName, QWidget* head, QWidget* body)
{
    // The grid becomes the page's own layout, so head and body have to exist before the call and
    // the page must not have a layout yet.
    QGridLayout* layout = grid(layoutName, page);
    layout->addWidget(head, 0, 0);
    layout->addWidget(body, 1, 0);
    setRowStretches(layout, { 20, 625 });
    return layout;
}

} // namespace

void MainWindow_R74Form::setupUi(QMainWindow* window)
{
    // A name the caller has already given the window is kept.
    if (window->objectName().isEmpty())
        window->setObjectName("MainWindow_R74");
    window->resize(1100, 645);
    window->setMinimumSize(1100, 645);
    // This clears any style sheet set on the window before, so one that is meant to last has to be
    // set after setupUi.
    window->setStyleSheet(QString());

    centralWidget = seeThrough(widget<QWidget>(window, "centralWidget"));
    gridLayout_5 = grid("gridLayout_5", centralWidget);
    // The stack has to exist before the six calls below. Their order is the index order: upgrade
    // 0, factory 1, Mobile 2, Live 3, Easy 4, Pro 5. Moving a call shifts the indexes of the pages
    // after it, including the one selected at the end.
    stackedWidget = seeThrough(widget<QStackedWidget>(centralWidget, "stackedWidget"));
    stackedWidget->setLineWidth(0);
    setupUpgradePage();
    setupFactoryPage();
    setupMobilePage();
    setupLivePage();
    setupEasyPage();
    setupProPage();
    gridLayout_5->addWidget(stackedWidget, 0, 0);
    window->setCentralWidget(centralWidget);

    statusBar = widget<QStatusBar>(window, "statusBar");
    window->setStatusBar(statusBar);

    window->setWindowTitle(QCoreApplication::translate("MainWindow_R74", "MainWindow"));
    // These pointers are set by the upgrade and factory builders, so the texts can be cleared only
    // after those have run.
    for (QLabel* text : { PageUpgdLabel1, PageUpgdLabel2, PageFctyLabel })
        text->setText(QString());
    PageFctyPushButton1->setText(QString());
    PageFctyPushButton2->setText(QString());
    // Index 2 is the Mobile page, the third one added.
    stackedWidget->setCurrentIndex(2);
}

void MainWindow_R74Form::setupUpgradePage()
{
    PageUpgd = page("PageUpgd");
    gridLayout_12 = grid("gridLayout_12", PageUpgd);
    PageUpgdLabel1 = label(PageUpgd, "PageUpgdLabel1");
    // This inner grid has no owner yet and joins the page's grid through addLayout further down.
    // The progress bar therefore takes the page itself as its parent.
    gridLayout_14 = grid("gridLayout_14");
    PageUpgdProgressBar = widget<QProgressBar>(PageUpgd, "PageUpgdProgressBar");
    PageUpgdProgressBar->setMinimumSize(1, 1);
    PageUpgdProgressBar->setValue(0);
    PageUpgdProgressBar->setAlignment(Qt::AlignCenter);
    PageUpgdProgressBar->setTextVisible(false);
    gridLayout_14->addItem(horizontalSpacer(17, 5), 0, 0);
    gridLayout_14->addWidget(PageUpgdProgressBar, 0, 1);
    gridLayout_14->addItem(horizontalSpacer(17, 5), 0, 2);
    // The bar gets 100 of 120 parts of the width, with 10 on either side.
    setColumnStretches(gridLayout_14, { 10, 100, 10 });
    PageUpgdLabel2 = label(PageUpgd, "PageUpgdLabel2");

    // Spacers in rows 0, 2, 4 and 6 alternate with content in rows 1, 3 and 5. All seven rows have
    // the same stretch, which spreads the two labels and the bar evenly over the height.
    gridLayout_12->addItem(verticalSpacer(78), 0, 0);
    gridLayout_12->addWidget(PageUpgdLabel1, 1, 0);
    gridLayout_12->addItem(verticalSpacer(78), 2, 0);
    gridLayout_12->addLayout(gridLayout_14, 3, 0);
    gridLayout_12->addItem(verticalSpacer(78), 4, 0);
    gridLayout_12->addWidget(PageUpgdLabel2, 5, 0);
    gridLayout_12->addItem(verticalSpacer(78), 6, 0);
    setRowStretches(gridLayout_12, { 100, 100, 100, 100, 100, 100, 100 });
    stackedWidget->addWidget(PageUpgd);
}

void MainWindow_R74Form::setupFactoryPage()
{
    PageFcty = page("PageFcty");
    PageFctyFieldHead = panel<FieldHeadS1M2>(PageFcty, "PageFctyFieldHead");
    PageFctyFrameBody = frame(PageFcty, "PageFctyFrameBody");
    gridLayout_23 = headedPage(PageFcty, "gridLayout_23", PageFctyFieldHead, PageFctyFrameBody);

    // Three levels are nested here: gridLayout_19 belongs to the frame and centres gridLayout_20
    // vertically, which in turn stacks the label row gridLayout_21 over the button row
    // gridLayout_22. The inner grids get their owner from addLayout.
    gridLayout_19 = grid("gridLayout_19", PageFctyFrameBody);
    gridLayout_20 = grid("gridLayout_20");
    gridLayout_21 = grid("gridLayout_21");
    PageFctyLabel = label(PageFctyFrameBody, "PageFctyLabel");
    gridLayout_21->addItem(horizontalSpacer(40, 20), 0, 0);
    gridLayout_21->addWidget(PageFctyLabel, 0, 1);
    gridLayout_21->addItem(horizontalSpacer(40, 20), 0, 2);
    setColumnStretches(gridLayout_21, { 40, 100, 40 });

    gridLayout_22 = grid("gridLayout_22");
    PageFctyPushButton1 = widget<QPushButton>(PageFctyFrameBody, "PageFctyPushButton1");
    PageFctyPushButton1->setMinimumSize(0, 0);
    PageFctyPushButton2 = widget<QPushButton>(PageFctyFrameBody, "PageFctyPushButton2");
    gridLayout_22->addItem(horizontalSpacer(40, 20), 0, 0);
    gridLayout_22->addWidget(PageFctyPushButton1, 0, 1);
    gridLayout_22->addItem(horizontalSpacer(40, 20), 0, 2);
    gridLayout_22->addWidget(PageFctyPushButton2, 0, 3);
    gridLayout_22->addItem(horizontalSpacer(40, 20), 0, 4);
    // Of 270 parts each button gets 30, the gap between them 10 and the outer spacers 100 each, so
    // the pair stays centred.
    setColumnStretches(gridLayout_22, { 100, 30, 10, 30, 100 });

    gridLayout_20->addLayout(gridLayout_21, 0, 0);
    gridLayout_20->addItem(verticalSpacer(13), 1, 0);
    gridLayout_20->addLayout(gridLayout_22, 2, 0);
    setRowStretches(gridLayout_20, { 100, 5, 20 });

    gridLayout_19->addItem(verticalSpacer(148), 0, 0);
    gridLayout_19->addLayout(gridLayout_20, 1, 0);
    gridLayout_19->addItem(verticalSpacer(148), 2, 0);
    setRowStretches(gridLayout_19, { 50, 100, 50 });
    stackedWidget->addWidget(PageFcty);
}

void MainWindow_R74Form::setupMobilePage()
{
    PageMble = page("PageMble");
    PageMbleFieldHead = panel<FieldHeadS1M1>(PageMble, "PageMbleFieldHead");
    PageMbleFrameBody = frame(PageMble, "PageMbleFrameBody");
    gridLayout_13 = headedPage(PageMble, "gridLayout_13", PageMbleFieldHead, PageMbleFrameBody);

    gridLayout_16 = grid("gridLayout_16", PageMbleFrameBody);
    PageMbleFieldInput = panel<FieldOriginS1M2>(PageMbleFrameBody, "PageMbleFieldInput");
    gridLayout_16->addWidget(PageMbleFieldInput, 0, 0);
    PageMbleFrameEO = frame(PageMbleFrameBody, "PageMbleFrameEO");
    gridLayout_16->addWidget(PageMbleFrameEO, 1, 0);

    // The splitter is a child of the frame before the frame has a layout; menuRow installs that
    // layout below and places the splitter in its left column.
    PageMbleSplitterE_O = splitter(PageMbleFrameEO, "PageMbleSplitterE_O");
    PageMbleFieldEffect = panel<FieldEffectS1M1>(PageMbleSplitterE_O, "PageMbleFieldEffect");
    PageMbleSplitterE_O->addWidget(PageMbleFieldEffect);
    PageMbleFieldOutput = panel<FieldOriginS1M2>(PageMbleSplitterE_O, "PageMbleFieldOutput");
    PageMbleSplitterE_O->addWidget(PageMbleFieldOutput);
    PageMbleWidgetConfigMenu = panel<R74_PrivateWidget2>(PageMbleFrameEO, "PageMbleWidgetConfigMenu");
    gridLayout_15 = menuRow(PageMbleFrameEO, "gridLayout_15", PageMbleSplitterE_O, PageMbleWidgetConfigMenu);
    stackedWidget->addWidget(PageMble);
}

void MainWindow_R74Form::setupLivePage()
{
    PageLive = page("PageLive");
    PageLiveFieldHead = panel<FieldHeadS1M1>(PageLive, "PageLiveFieldHead");
    PageLiveSplitterIE_MLO = splitter(PageLive, "PageLiveSplitterIE_MLO");
    // The outer splitter itself serves as the page's body, with no frame in between.
    gridLayout = headedPage(PageLive, "gridLayout", PageLiveFieldHead, PageLiveSplitterIE_MLO);

    // The call fills gridLayout_2, so the panels can be added to it on the next lines.
    PageLiveFrameIE = splitterColumn(
        PageLiveSplitterIE_MLO, "PageLiveFrameIE", "gridLayout_2", &gridLayout_2, { 10, 0, 0, 0 });
    PageLiveFieldInput = panel<FieldInputS1M1>(PageLiveFrameIE, "PageLiveFieldInput");
    gridLayout_2->addWidget(PageLiveFieldInput, 0, 0);
    PageLiveFieldEffect = panel<FieldEffectS1M1>(PageLiveFrameIE, "PageLiveFieldEffect");
    gridLayout_2->addWidget(PageLiveFieldEffect, 1, 0);
    PageLiveFrameMLO = splitterColumn(
        PageLiveSplitterIE_MLO, "PageLiveFrameMLO", "gridLayout_3", &gridLayout_3, { 0, 0, 10, 0 });
    PageLiveFieldMixer = panel<FieldMixerS1M1>(PageLiveFrameMLO, "PageLiveFieldMixer");
    gridLayout_3->addWidget(PageLiveFieldMixer, 0, 0);
    PageLiveFrameLO = frame(PageLiveFrameMLO, "PageLiveFrameLO");
    gridLayout_3->addWidget(PageLiveFrameLO, 1, 0);
    // A second splitter sits inside the right column. Dragging its handle divides that column's
    // lower row between loopback and output and leaves the outer division alone.
    PageLiveSplitterL_O = splitter(PageLiveFrameLO, "PageLiveSplitterL_O");
    PageLiveFieldLoopback = panel<FieldLoopbackS1M1>(PageLiveSplitterL_O, "PageLiveFieldLoopback");
    PageLiveSplitterL_O->addWidget(PageLiveFieldLoopback);
    PageLiveFieldOutput = panel<FieldOutputS1M1>(PageLiveSplitterL_O, "PageLiveFieldOutput");
    PageLiveSplitterL_O->addWidget(PageLiveFieldOutput);
    PageLiveWidgetConfigMenu = panel<R74_PrivateWidget2>(PageLiveFrameLO, "PageLiveWidgetConfigMenu");
    gridLayout_4 = menuRow(PageLiveFrameLO, "gridLayout_4", PageLiveSplitterL_O, PageLiveWidgetConfigMenu);
    stackedWidget->addWidget(PageLive);
}

void MainWindow_R74Form::setupEasyPage()
{
    PageTyro = page("PageTyro");
    PageTyroFieldHead = panel<FieldHeadS1M2>(PageTyro, "PageTyroFieldHead");
    PageTyroFrameBody = frame(PageTyro, "PageTyroFrameBody");
    gridLayout_6 = headedPage(PageTyro, "gridLayout_6", PageTyroFieldHead, PageTyroFrameBody);

    // The gap of 10 between the two panels matches the side margins set on the next line.
    gridLayout_7 = grid("gridLayout_7", PageTyroFrameBody, 0, 10);
    gridLayout_7->setContentsMargins(10, 0, 10, 0);
    PageTyroFieldTop = panel<FieldOriginS1M1>(PageTyroFrameBody, "PageTyroFieldTop");
    gridLayout_7->addWidget(PageTyroFieldTop, 0, 0);
    PageTyroFieldBottom = panel<FieldOriginS1M1>(PageTyroFrameBody, "PageTyroFieldBottom");
    gridLayout_7->addWidget(PageTyroFieldBottom, 1, 0);
    stackedWidget->addWidget(PageTyro);
}

void MainWindow_R74Form::setupProPage()
{
    PageProf = page("PageProf");
    PageProfFieldHead = panel<FieldHeadS1M1>(PageProf, "PageProfFieldHead");
    PageProfSplitterIL_MO = splitter(PageProf, "PageProfSplitterIL_MO");
    gridLayout_11 = headedPage(PageProf, "gridLayout_11", PageProfFieldHead, PageProfSplitterIL_MO);

    PageProfFrameIL = splitterColumn(
        PageProfSplitterIL_MO, "PageProfFrameIL", "gridLayout_8", &gridLayout_8, { 10, 0, 0, 0 });
    PageProfFieldInput = panel<FieldInputS1M1>(PageProfFrameIL, "PageProfFieldInput");
    gridLayout_8->addWidget(PageProfFieldInput, 0, 0);
    PageProfFieldLoopback = panel<FieldLoopbackS1M1>(PageProfFrameIL, "PageProfFieldLoopback");
    gridLayout_8->addWidget(PageProfFieldLoopback, 1, 0);
    PageProfFrameMO = splitterColumn(
        PageProfSplitterIL_MO, "PageProfFrameMO", "gridLayout_9", &gridLayout_9, { 0, 0, 10, 0 });
    PageProfFieldMixer = panel<FieldMixerS1M1>(PageProfFrameMO, "PageProfFieldMixer");
    gridLayout_9->addWidget(PageProfFieldMixer, 0, 0);
    PageProfFrameO = frame(PageProfFrameMO, "PageProfFrameO");
    gridLayout_9->addWidget(PageProfFrameO, 1, 0);
    PageProfFieldOutput = panel<FieldOutputS1M1>(PageProfFrameO, "PageProfFieldOutput");
    PageProfWidgetConfigMenu = panel<R74_PrivateWidget5>(PageProfFrameO, "PageProfWidgetConfigMenu");
    // A single panel stands to the left of the menu here, where the Mobile and Live pages pass a
    // splitter.
    gridLayout_10 = menuRow(PageProfFrameO, "gridLayout_10", PageProfFieldOutput, PageProfWidgetConfigMenu);
    stackedWidget->addWidget(PageProf);
}
