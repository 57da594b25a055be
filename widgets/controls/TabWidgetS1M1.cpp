/*
 * Joins a tab bar and a page stack by index: the bar's change signal drives the stack, so tabs and
 * pages have to be added in pairs, as addTab does. Titles come from a table that must be stored
 * before a language is applied, and a language change in the settings takes the same route as a
 * direct call. Scaling works from one base size and resizes the whole window.
 */
#include "widgets/controls/TabWidgetS1M1.h"

#include "widgets/controls/CustomTabBar.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <optional>

TabWidgetS1M1::TabWidgetS1M1(QWidget* parent, const QString& name)
    : FramelessWindow(parent)
    , AppSettingsObserver(name)
    , mWidget(new QWidget(this))
    , mTabBar(new CustomTabBar(mWidget))
    , mStackedWidget(new QStackedWidget(mWidget))
    , mLayout(new QVBoxLayout(mWidget))
{
    setAspectRatioLocked(true);
    setMinimumSize(350, 250);
    setStretch(1, 11);
    mTabBar->setWidthRatios({ 60, 72, 64, 72, 64, 72, 64, 72, 60 });
    mLayout->setSpacing(0);
    mLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch factors share the height 20 to 244, so 264 pixels of content give the bar 20,
    // within the widgets' own size limits.
    mLayout->addWidget(mTabBar, 20);
    mLayout->addWidget(mStackedWidget, 244);
    setContentWidget(mWidget);
    mTabBar->setStyleSheet("QWidget {   border-radius: 0px;   border-bottom: 1px solid #444444;}"
                           "QPushButton {   border: none;   background: transparent;   color: #aaaaaa;   padding-bottom: 8px;}"
                           "QPushButton:checked {   color: #00d37f;   border-bottom: 1px solid #00d37f;}"
                           "QPushButton:hover {   color: #00d37f;}");
    connect(mTabBar, &CustomTabBar::currentChanged, mStackedWidget, &QStackedWidget::setCurrentIndex);
}

TabWidgetS1M1::~TabWidgetS1M1() = default;

void TabWidgetS1M1::setName(const QString& name)
{
    setObjectName(name);
}

void TabWidgetS1M1::setFont(const QFont& font)
{
    mFont = font;
    mTabBar->setFont(font);
}

void TabWidgetS1M1::addTab(QWidget* page, const QString& title)
{
    mStackedWidget->addWidget(page);
    mTabBar->addTab(title);
}

void TabWidgetS1M1::setTabTitles(const QHash<QString, QList<TabTitle>>& titles)
{
    // Only stores the table; tabs keep their present texts until the next setLanguage.
    mTabTitles = titles;
}

void TabWidgetS1M1::setLanguage(const QString& language)
{
    // A language missing from the table yields an empty list and leaves the tabs as they are; an
    // index without a button is skipped.
    for (const TabTitle& title : mTabTitles.value(language)) {
        if (QPushButton* tab = mTabBar->tabButton(title.index))
            tab->setText(title.title);
    }
}

void TabWidgetS1M1::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute == "Language")
        setLanguage(value);
}

void TabWidgetS1M1::setScaleFactor(double factor)
{
    // The unscaled size is fixed once per process, from the shadow width of
    // the first call.
    static std::optional<QSize> unscaled;
    if (!unscaled)
        unscaled = QSize(442 + 2 * shadowWidth(), 290 + 2 * shadowWidth());
    mScaleFactor = factor;
    // With a shadow width of 10 the base is 462 by 310, and a factor of 1.5 gives 693 by 465.
    // Fractions of a pixel are cut off.
    setMinimumSize(int(unscaled->width() * factor), int(unscaled->height() * factor));
    resize(minimumSize());
}

void TabWidgetS1M1::moveWindow(const QPointF& delta)
{
    // The press point is global and is mapped into the title bar, so a drag that began on a page,
    // or while the bar is hidden, does not move the window.
    const QPoint press = titleBar()->mapFromGlobal(pressPosition().toPoint());
    if (titleBar()->isVisible() && titleBar()->rect().contains(press))
        FramelessWindow::moveWindow(delta);
}
