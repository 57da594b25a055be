/*
 * Builds a form with a fixed number of rows and gives derived pages the helpers to fill, translate
 * and place them. The add functions parent a widget to its row and enter text widgets and lists in
 * tables that fitFont walks later; addText fills a second table for the two languages. A resize
 * fits the font first and then calls the page's layoutRows, since the rows have no layout of their
 * own. A language change runs from settingsChanged through languageChanged to applyTexts.
 */
#include "settings/SettingsPage.h"

#include "app/GlobalFont.h"
#include "widgets/controls/ComboBoxS1M3.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// The :checked rule takes effect on checkable buttons alone, which is why addSwitch calls
// setCheckable.
const char* const SettingsPage::kSwitchStyle
    = "QPushButton{\n\timage: url(:/Icon/switchOff.svg);\n}\nQPushButton:checked{\n\timage: url(:/Icon/switchOn.svg);\n}";

namespace {

// The size hint is zero, so the stretch factors decide how much room a spacer gets. The layout it
// is added to takes ownership.
QSpacerItem* expandingSpacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
}

} // namespace

// mRows starts without a parent and is owned by the grid from addLayout on.
SettingsPage::SettingsPage(
    const QString& className, int rowCount, RowStretches stretches, QWidget* parent, const QString& name)
    : QWidget(parent)
    , AppSettingsObserver(name)
    , mRows(new QVBoxLayout)
{
    // The object name starts as the class name; the name argument goes to the observer base alone
    // until setName sets both.
    setObjectName(className);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addItem(expandingSpacer(), 0, 0);
    grid->addItem(expandingSpacer(), 1, 0);
    grid->addItem(expandingSpacer(), 1, 2);
    grid->addItem(expandingSpacer(), 2, 0);
    mRows->setObjectName("verticalLayout");
    mRows->setSpacing(0);
    mRows->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(mRows, 1, 1);
    grid->setRowStretch(0, stretches.top);
    grid->setRowStretch(1, stretches.middle);
    grid->setRowStretch(2, stretches.bottom);
    // The rows get 322 of 442 parts, about 73% of the page's width, with equal margins on both
    // sides.
    grid->setColumnStretch(0, 60);
    grid->setColumnStretch(1, 322);
    grid->setColumnStretch(2, 60);
    for (int number = 1; number <= rowCount; ++number) {
        // A gap goes before every row but the first, so 9 rows give 17 layout items.
        if (number > 1)
            mRows->addItem(expandingSpacer());
        auto* rowWidget = new QWidget(this);
        rowWidget->setObjectName(QString("widget%1").arg(number));
        rowWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        rowWidget->setMinimumSize(1, 1);
        mRows->addWidget(rowWidget);
        mRowWidgets.append(rowWidget);
    }
    // Runs after all items are in, because the index counts gaps as well as rows. The same stretch
    // for all makes a gap as high as a row.
    for (int i = 0; i < mRows->count(); ++i)
        mRows->setStretch(i, 1);
    // Without a selector the colour reaches child widgets too, including controls that pages add
    // later.
    setStyleSheet("color:white");
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::setName(const QString& name)
{
    setObjectName(name);
    setObserverName(name);
}

void SettingsPage::setFont(const QFont& font)
{
    mFont = font;
}

int SettingsPage::itemCount() const
{
    int count = 0;
    for (int i = 0; i < mRows->count(); ++i) {
        // A spacer item has no widget, which tells the gaps from the rows.
        if (mRows->itemAt(i)->widget())
            ++count;
    }
    return count;
}

bool SettingsPage::isKnownLanguage(const QString& language)
{
    return language == "English" || language == "Chinese";
}

// Reacts to the attribute alone: the object name is not looked at, and other attributes are
// dropped.
void SettingsPage::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute == "Language")
        languageChanged(value);
}

void SettingsPage::languageChanged(const QString& language)
{
    applyTexts(language);
}

// number must lie between 1 and the row count given to the constructor; it is not checked.
QWidget* SettingsPage::row(int number) const
{
    return mRowWidgets.at(number - 1);
}

// The object name matters: placeIconRow finds the icon by it.
QLabel* SettingsPage::addIcon(int number, const QString& iconName)
{
    auto* icon = new QLabel(row(number));
    icon->setObjectName(QString("icon%1").arg(number));
    icon->setStyleSheet(QString("image: url(:/Icon/%1.svg);").arg(iconName));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return icon;
}

// Needs at least as many rows as names. The labels come back in row order, so index 0 belongs to
// row 1.
QList<QLabel*> SettingsPage::addIconRows(const QStringList& iconNames)
{
    QList<QLabel*> labels;
    for (int number = 1; number <= iconNames.size(); ++number) {
        addIcon(number, iconNames.at(number - 1));
        labels << addLabel(number, QString("label%1").arg(number));
    }
    return labels;
}

// The row is just the parent, so the label has no useful geometry until layoutRows places it. The
// table keeps a plain pointer, so the label must live as long as the page.
QLabel* SettingsPage::addLabel(int number, const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text, row(number));
    label->setObjectName(objectName);
    mTextWidgets.append(label);
    return label;
}

QPushButton* SettingsPage::addButton(int number, const QString& objectName, const QString& text)
{
    auto* button = new QPushButton(text, row(number));
    button->setObjectName(objectName);
    mTextWidgets.append(button);
    return button;
}

QPushButton* SettingsPage::addSwitch(int number, const QString& objectName)
{
    auto* button = new QPushButton(row(number));
    button->setObjectName(objectName);
    button->setCheckable(true);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setStyleSheet(kSwitchStyle);
    return button;
}

ComboBoxS1M3* SettingsPage::addComboBox(int number, const QString& objectName)
{
    auto* box = new ComboBoxS1M3(row(number), Qt::AlignRight | Qt::AlignVCenter);
    box->setObjectName(objectName);
    mComboBoxes.append(box);
    return box;
}

// Stores the setter without calling it; the text shows at the next applyTexts. Whatever set
// captures must still exist then.
void SettingsPage::addText(
    const std::function<void(const QString&)>& set, const QString& english, const QString& chinese)
{
    mTexts.append({ set, english, chinese });
}

void SettingsPage::addText(QLabel* label, const QString& english, const QString& chinese)
{
    addText([label](const QString& text) { label->setText(text); }, english, chinese);
}

void SettingsPage::addText(QPushButton* button, const QString& english, const QString& chinese)
{
    addText([button](const QString& text) { button->setText(text); }, english, chinese);
}

// Stops at the shorter list. Entries address items by index, so the items must keep their order;
// setItemText leaves the item data alone, and selectData still finds them.
void SettingsPage::addItemTexts(ComboBoxS1M3* box, const QStringList& english, const QStringList& chinese)
{
    for (int i = 0; i < english.size() && i < chinese.size(); ++i)
        addText([box, i](const QString& text) { box->setItemText(i, text); }, english.at(i), chinese.at(i));
}

// findData compares exactly and with case by default: "bright" does not find "Bright".
bool SettingsPage::selectData(QComboBox* box, const QString& data)
{
    const int index = box->findData(data);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

bool SettingsPage::applyTexts(const QString& language)
{
    if (!isKnownLanguage(language))
        return false;
    // After the check above, anything but "English" can only be "Chinese".
    const bool english = language == "English";
    for (const Text& text : mTexts)
        text.set(english ? text.english : text.chinese);
    return true;
}

// Fractions are cut off: a row 410 wide and 52 high gives margin 6, side 40 and gap 8.
SettingsPage::RowMetrics SettingsPage::rowMetrics() const
{
    const QWidget* first = row(1);
    RowMetrics metrics;
    metrics.height = first->height();
    metrics.width = first->width();
    metrics.margin = int(metrics.height * 0.12);
    metrics.side = metrics.height - 2 * metrics.margin;
    metrics.gap = int(metrics.width * 0.02);
    return metrics;
}

// Works for rows filled by addIconRows; the icon and label are used without a null check.
void SettingsPage::placeIconRow(int number, QWidget* control, const QRect& controlRect)
{
    const RowMetrics metrics = rowMetrics();
    QWidget* rowWidget = row(number);
    auto* icon = rowWidget->findChild<QLabel*>(QString("icon%1").arg(number), Qt::FindDirectChildrenOnly);
    auto* label = rowWidget->findChild<QLabel*>(QString("label%1").arg(number), Qt::FindDirectChildrenOnly);
    icon->setGeometry(0, metrics.margin, metrics.side, metrics.side);
    // In a row 410 x 52 with a control 65 wide the icon ends at 40, the label runs from 48 to 337,
    // and the control starts at 345, which leaves a gap of 8 on both sides of the label.
    const int labelLeft = metrics.gap + icon->width();
    label->setGeometry(
        labelLeft, metrics.margin, metrics.width - 2 * metrics.gap - controlRect.width() - icon->width(), metrics.side);
    // The rows share the page's height by its layout, so a row may be a pixel
    // lower than the first one the metrics are taken from.
    control->setGeometry(controlRect & rowWidget->rect());
}

// A share of 0.16 in a row 410 wide gives 65 pixels starting at 345.
QRect SettingsPage::listRect(double widthShare) const
{
    const RowMetrics metrics = rowMetrics();
    const int width = int(metrics.width * widthShare);
    return QRect(metrics.width - width, metrics.margin, width, metrics.side);
}

QRect SettingsPage::switchRect() const
{
    return fullHeightRect(2 * rowMetrics().height);
}

QRect SettingsPage::fullHeightRect(int width) const
{
    const RowMetrics metrics = rowMetrics();
    return QRect(metrics.width - width, 0, width, metrics.height);
}

// A reference height of 600 asks for a line height of 31. The fitted size stays in mFont, so
// pageFont() hands dialogs the same size.
void SettingsPage::fitFont()
{
    mFont.setPointSize(GlobalFont::instance().getSuitablePointSize(mFont, int(fontReferenceHeight() * kFontHeightShare)));
    for (QWidget* widget : mTextWidgets)
        widget->setFont(mFont);
    for (ComboBoxS1M3* box : mComboBoxes)
        box->setFont(mFont);
}

// The font comes before the layout, so layoutRows may rely on it. Qt has resized the grid's rows
// by the time this handler runs, so rowMetrics already sees the new sizes.
void SettingsPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitFont();
    layoutRows();
}
