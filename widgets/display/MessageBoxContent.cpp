/*
 * Supplies what the question contents share: styles, widget factories, text setting and font
 * fitting. A derived content makes its widgets with the make functions, which parent them to the
 * content, and hands the finished layout to finishForm. Button presses leave through report as a
 * signal, while resultOf is a lookup that turns an attribute into a dialog result. Font sizes are
 * derived from the stored base font, which itself is never resized.
 */
#include "widgets/display/MessageBoxContent.h"

#include "app/GlobalFont.h"
#include "widgets/display/StyleNumber.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

const char* const MessageBoxContent::kGreyButtonStyle
    = "QPushButton {   background-color: rgb(48, 48, 48);   color: rgb(255, 255, 255);   border: none;   border-radius: 5px;}";
const char* const MessageBoxContent::kGreenButtonStyle
    = "QPushButton {   background-color: rgb(1, 150, 65);   color: rgb(255, 255, 255);   border: none;   border-radius: 5px;}";
const char* const MessageBoxContent::kRedButtonStyle
    = "QPushButton {   background-color: rgb(229, 69, 71);   color: rgb(255, 255, 255);   border: none;   border-radius: 5px;}";
const char* const MessageBoxContent::kWhiteLabelStyle = "QLabel {   color: rgb(255, 255, 255);}";
const char* const MessageBoxContent::kNoticeLabelStyle = "QLabel {   color: rgb(207, 63, 65);}";
// The second placeholder occurs twice, so one value sets both width and height and the indicator
// stays square.
const char* const MessageBoxContent::kCheckBoxStyleTemplate
    = "QCheckBox {    color: rgb(255, 255, 255);    spacing: %1px;}QCheckBox::indicator {    width: %2px;    height: "
      "%2px;}QCheckBox::indicator:unchecked {    image: url(:/Icon/CheckBox_Uncheck.png);}QCheckBox::indicator:checked "
      "{    image: url(:/Icon/CheckBox_Checked.png);}";

MessageBoxContent::MessageBoxContent(QWidget* parent)
    : QWidget(parent)
{
}

// This hides the QWidget function of the same name, which is not virtual, so a call through a
// plain QWidget pointer does not store the base font or refit the children.
void MessageBoxContent::setFont(const QFont& font)
{
    mBaseFont = font;
    // The size does not change, so Qt would send no resize event by itself. Sending one by hand
    // runs the derived resizeEvent, where the fonts are fitted; sendEvent delivers it before
    // returning, so a local event object is enough.
    QResizeEvent event(size(), size());
    QCoreApplication::sendEvent(this, &event);
    update();
}

void MessageBoxContent::report(const QString& attribute, const QString& value)
{
    emit attributeChanged(QString(), attribute, value);
}

bool MessageBoxContent::applyTexts(const QString& language, const QList<Text>& texts)
{
    // The names must match exactly, including case; on any other value the widgets keep their
    // present texts and the caller gets false.
    if (language != "English" && language != "Chinese")
        return false;
    const bool english = language == "English";
    for (const Text& text : texts) {
        const QString& value = english ? text.english : text.chinese;
        // QAbstractButton covers both push buttons and check boxes; a widget of another kind, or a
        // null one, is passed over.
        if (auto* label = qobject_cast<QLabel*>(text.widget))
            label->setText(value);
        else if (auto* button = qobject_cast<QAbstractButton*>(text.widget))
            button->setText(value);
    }
    return true;
}

std::optional<int> MessageBoxContent::resultOf(const QString& attribute, const QList<QPair<QString, int>>& results)
{
    // The first match wins when an attribute is listed twice.
    for (const auto& [name, result] : results) {
        if (name == attribute)
            return result;
    }
    return std::nullopt;
}

QFont MessageBoxContent::baseFontAt(int pointSize) const
{
    QFont font = mBaseFont;
    // Qt accepts only point sizes above 0, and a fitted size can be lower while the form is very
    // small.
    font.setPointSize(std::max(1, pointSize));
    return font;
}

void MessageBoxContent::setFonts(std::initializer_list<QWidget*> widgets, int pointSize) const
{
    const QFont font = baseFontAt(pointSize);
    for (QWidget* widget : widgets)
        widget->setFont(font);
}

int MessageBoxContent::twelfthHeightPointSize() const
{
    // Integer division: a height of 250 asks for a size that fits 20 pixels.
    return GlobalFont::instance().getSuitablePointSize(mBaseFont, height() / 12);
}

QString MessageBoxContent::checkBoxStyle(double spacing, double indicator)
{
    return QString(kCheckBoxStyleTemplate).arg(StyleNumber::shortest(spacing), StyleNumber::shortest(indicator));
}

void MessageBoxContent::makeFormItem(QWidget* widget)
{
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // An explicit minimum overrides the one Qt derives from the text, so a long text or large font
    // cannot stop the layout from shrinking the item or upset the stretch shares.
    widget->setMinimumSize(1, 1);
}

QLabel* MessageBoxContent::makeLabel(const QString& name, const QString& style)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    makeFormItem(label);
    label->setLineWidth(0);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    return label;
}

QPushButton* MessageBoxContent::makeButton(const QString& name, const QString& style)
{
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    makeFormItem(button);
    button->setStyleSheet(style);
    return button;
}

QPushButton* MessageBoxContent::makeReportButton(const QString& name, const QString& style, const QString& attribute)
{
    QPushButton* button = makeButton(name, style);
    connect(button, &QPushButton::clicked, this, [this, attribute] { report(attribute, "1"); });
    return button;
}

QCheckBox* MessageBoxContent::makeCheckBox(const QString& name, const QString& style)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(name);
    makeFormItem(box);
    box->setStyleSheet(style);
    return box;
}

void MessageBoxContent::finishForm(const QString& className, QLayout* layout)
{
    // A name given earlier is kept, so style rules or lookups that use it go on working.
    if (objectName().isEmpty())
        setObjectName(className);
    setLayout(layout);
    resize(300, 200);
}
