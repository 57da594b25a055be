/*
 * Builds and lays out the children of a dialog page. The add methods create the widgets and record
 * labels and buttons in creation order, which is the order setTexts relies on. Each resize calls
 * the page's updateLayout, which hands its table to place; that computes positions, fonts and
 * corner radii from the current page size.
 */
#include "editors/AutoGainS1M1_WidgetBase.h"

#include "app/GlobalFont.h"
#include "widgets/display/CircleS1M1.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

const char* const kLabelStyle = "background:transparent;color: rgba(255, 255, 255, 1)";
// The %1 is filled in by placeOne with the corner radius, which depends on the button's height.
const char* const kGreenStyle
    = "color: rgba(255, 255, 255, 1); background: rgba(1, 150, 65, 1);border-radius:%1px";
const char* const kGreyStyle
    = "color: rgba(255, 255, 255, 1); background: rgba(48, 48, 48, 1);border-radius:%1px";

} // namespace

AutoGainS1M1_WidgetBase::AutoGainS1M1_WidgetBase(QWidget* parent)
    : QWidget(parent)
{
}

void AutoGainS1M1_WidgetBase::setTexts(const QStringList& texts)
{
    // With fewer texts than widgets, the remaining widgets keep what they show.
    const int count = std::min(int(texts.size()), int(mTextWidgets.size()));
    for (int i = 0; i < count; ++i) {
        if (auto* label = qobject_cast<QLabel*>(mTextWidgets[i]))
            label->setText(texts[i]);
        else if (auto* button = qobject_cast<QPushButton*>(mTextWidgets[i]))
            button->setText(texts[i]);
    }
}

QStringList AutoGainS1M1_WidgetBase::texts() const
{
    QStringList result;
    for (const QWidget* widget : mTextWidgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            result.append(label->text());
        else if (const auto* button = qobject_cast<const QPushButton*>(widget))
            result.append(button->text());
    }
    return result;
}

void AutoGainS1M1_WidgetBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout depends on the page size alone, so it is redone here; the constructors place
    // nothing.
    updateLayout();
}

CircleS1M1* AutoGainS1M1_WidgetBase::addIndicator(int state)
{
    mIndicator = new CircleS1M1(this);
    mIndicator->setState(state);
    return mIndicator;
}

QLabel* AutoGainS1M1_WidgetBase::addLabel()
{
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(kLabelStyle);
    mTextWidgets.append(label);
    return label;
}

QPushButton* AutoGainS1M1_WidgetBase::addButton(const QString& name, const QString& word, int minimumHeight)
{
    auto* button = new QPushButton(this);
    button->setObjectName("pushButton" + name);
    button->setMinimumHeight(minimumHeight);
    // The word is captured at creation and stays the same in every language, while setTexts
    // changes only the visible text.
    connect(button, &QPushButton::clicked, this, [this, word] { emit attributeChanged(objectName(), word, word); });
    mTextWidgets.append(button);
    return button;
}

void AutoGainS1M1_WidgetBase::place(const QList<Placement>& placements)
{
    if (mIndicator) {
        // On a page of 200 x 200 the side is 80 and the left edge 60.
        const int side = int(std::min(double(width()), 0.4 * height()));
        mIndicator->setGeometry((width() - side) / 2, 0, side, side);
    }
    for (const Placement& placement : placements)
        placeOne(placement);
}

void AutoGainS1M1_WidgetBase::placeMessageOverButton(QLabel* label, QPushButton* button)
{
    // On a page of 200 x 200 the label is 160 x 60 at (20, 90), which leaves 20 pixels for each of
    // its three lines; the button starts below it at 160.
    place({
        { label, kCentred, 0.45, 0.8, 0.3, 3, 0.85, Look::Plain },
        { button, kCentred, 0.8, 0.35, 0.12, 1, 0.8, Look::Grey },
    });
}

void AutoGainS1M1_WidgetBase::placeOne(const Placement& p)
{
    const double w = width();
    const double h = height();
    const int childWidth = int(p.width * w);
    const int childHeight = int(p.height * h);
    const int x = p.x == kCentred ? (width() - childWidth) / 2 : int(p.x * w);
    // Qt raises the size to the widget's minimum, so the code below reads the real height back
    // instead of using childHeight. On a page 150 high, a share of 0.12 gives 18, but a button
    // with a minimum of 20 becomes 20 high.
    p.widget->setGeometry(x, int(p.y * h), childWidth, childHeight);

    QFont font = p.widget->font();
    const int fitted = GlobalFont::instance().getSuitablePixelSize(font, p.widget->height() / p.lines);
    // Qt does not accept a pixel size of 0, which a very small page could otherwise produce.
    font.setPixelSize(std::max(1, int(fitted * p.fontShare)));
    p.widget->setFont(font);

    if (p.look != Look::Plain) {
        const char* style = p.look == Look::Green ? kGreenStyle : kGreyStyle;
        // The radius is a fifth of the height, so a button 24 high gets 4.8px.
        const QString sheet = QString(style).arg(0.2 * p.widget->height());
        // Setting a style sheet makes Qt restyle the widget, so an unchanged one is not set again.
        if (p.widget->styleSheet() != sheet)
            p.widget->setStyleSheet(sheet);
    }
}
