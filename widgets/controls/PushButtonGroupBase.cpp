/*
 * Builds a group of transparent checkable buttons over one picture-bearing frame, all from a
 * numbered picture set. The constructor looks the set up, indexes its pictures by mask and lays
 * out the form; the derived constructor then connects the slots through finishConstruction.
 * Afterwards showPicture swaps the frame's picture by changing a property that the style sheet's
 * rules select on, and each resize or show refits one font shared by all buttons.
 */
#include "widgets/controls/PushButtonGroupBase.h"

#include "app/GlobalFont.h"
#include "widgets/controls/PushButtonGroupPictureSet.h"
#include "widgets/display/StyleSheet.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>

namespace {

// The picture carries every look; the buttons only take the clicks.
const char* const kTransparentButtons = "QPushButton { background-color: transparent; border: none; }";
// Set on the group before its buttons exist, not on each button: a sheet of
// its own costs every button memory and a new polish at each toggle.
const char* const kToggleColours
    = "QPushButton { color: rgb(161, 161, 161); }QPushButton:checked { color: rgb(222, 222, 222); }";

// Both the selectors in pictureRules and the property set in showPicture use this name; if they
// differed, no rule would match.
const char* const kPictureProperty = "picture";

// The result is kept as a reference for the widget's lifetime, so an unknown number gets a static
// empty set: the group then has no buttons and no pictures.
const PushButtonGroupPictureSet& lookUp(int number)
{
    static const PushButtonGroupPictureSet none;
    const PushButtonGroupPictureSet* set = PushButtonGroupPictureSet::find(number);
    if (!set) {
        qWarning() << "PushButtonGroupBase::PushButtonGroupBase //no picture set" << number;
        return none;
    }
    return *set;
}

QGridLayout* bareGrid(QWidget* parent = nullptr)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

QSpacerItem* rowSpacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem* columnSpacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void setStretches(QGridLayout* grid, const QList<int>& rows, const QList<int>& columns)
{
    for (int i = 0; i < rows.size(); ++i)
        grid->setRowStretch(i, rows.at(i));
    for (int i = 0; i < columns.size(); ++i)
        grid->setColumnStretch(i, columns.at(i));
}

// Buttons and gaps alternating, top to bottom.
void fillColumn(QGridLayout* grid, const QList<int>& rows, const QList<QPushButton*>& buttons)
{
    // Even rows hold buttons and odd rows gaps, so n buttons need 2n - 1 factors: 14, 6, 14 puts
    // button 0 in row 0 and button 1 in row 2.
    for (int i = 0; i < rows.size(); ++i) {
        if (i % 2)
            grid->addItem(rowSpacer(), i, 0);
        else
            grid->addWidget(buttons.at(i / 2), i, 0);
    }
    setStretches(grid, rows, {});
}

} // namespace

PushButtonGroupBase::PushButtonGroupBase(QWidget* parent, int pictureSet, const FontReference& font, Buttons buttons)
    : QWidget(parent)
    , mSet(lookUp(pictureSet))
    , mFontReference(font)
    , mFont(GlobalFont::instance().getFont())
{
    for (const PushButtonGroupPictureSet::Picture& picture : mSet.pictures)
        mPictureOfMask.insert(picture.mask, picture.number);
    buildForm(buttons);
}

// The frame's pictures, one rule each, selected by the picture number the
// frame carries: the frame sets no sheet of its own as the buttons toggle.
QString PushButtonGroupBase::pictureRules() const
{
    QString rules;
    for (const PushButtonGroupPictureSet::Picture& picture : mSet.pictures) {
        rules += QString("QFrame#frame[%1=\"%2\"] { image: url(%3); }")
                     .arg(QLatin1String(kPictureProperty))
                     .arg(picture.number)
                     .arg(PushButtonGroupPictureSet::resourcePath(mSet.number, picture.number));
    }
    return rules;
}

void PushButtonGroupBase::buildForm(Buttons buttons)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(mSet.designSize);
    setMinimumSize(mSet.minimumSize);
    setStyleSheet(QString(kTransparentButtons) + (buttons == Buttons::Toggles ? kToggleColours : "") + pictureRules());

    mFrame = new QFrame(this);
    mFrame->setObjectName("frame");
    mFrame->setFrameShape(QFrame::NoFrame);
    mFrame->setFrameShadow(QFrame::Plain);
    mFrame->setLineWidth(0);
    bareGrid(this)->addWidget(mFrame, 0, 0);

    for (const QString& name : mSet.buttons) {
        auto* button = new QPushButton(mFrame);
        // connectSlotsByName matches this name: "48V" becomes PushButton48V, which
        // on_PushButton48V_clicked needs.
        button->setObjectName("PushButton" + name);
        button->setCheckable(true);
        // Keeps a style's own layout margins out of the geometry, which would shift the button off
        // its drawn counterpart.
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // An explicit minimum replaces the style's size hint, so the buttons can shrink with the
        // picture.
        button->setMinimumSize(1, 1);
        mButtons.append(button);
    }

    QGridLayout* frameGrid = bareGrid(mFrame);
    if (mSet.frameRows.isEmpty() && mSet.columnRows.size() > 1) {
        fillColumn(frameGrid, mSet.columnRows, mButtons); // the column fills the frame
        return;
    }
    // Spacers around the centre cell of a 3 by 3 grid form the margins. Set 4 at its design height
    // of 100 splits 8, 34, 8 into 16, 68, 16, and its column's 14, 6, 14 then gives buttons 28
    // high with a gap of 12.
    frameGrid->addItem(rowSpacer(), 0, 1);
    frameGrid->addItem(columnSpacer(), 1, 0);
    frameGrid->addItem(columnSpacer(), 1, 2);
    frameGrid->addItem(rowSpacer(), 2, 1);
    setStretches(frameGrid, mSet.frameRows, mSet.frameColumns);
    if (mButtons.size() == 1) {
        frameGrid->addWidget(mButtons.first(), 1, 1);
        return;
    }
    QGridLayout* column = bareGrid();
    fillColumn(column, mSet.columnRows, mButtons);
    frameGrid->addLayout(column, 1, 1);
}

// Run it once, from the derived constructor: during the base constructor metaObject() would still
// name the base class, and a second run would connect every slot twice.
void PushButtonGroupBase::finishConstruction()
{
    if (objectName().isEmpty())
        setObjectName(metaObject()->className());
    QMetaObject::connectSlotsByName(this);
}

const PushButtonGroupPictureSet& PushButtonGroupBase::pictureSet() const
{
    return mSet;
}

QFrame* PushButtonGroupBase::frame() const
{
    return mFrame;
}

// The index must be in range; unlike buttonIndex, nothing here reports a miss.
QPushButton* PushButtonGroupBase::buttonAt(int index) const
{
    return mButtons.at(index);
}

int PushButtonGroupBase::buttonIndex(const QString& name) const
{
    return int(mSet.buttons.indexOf(name));
}

// Relies on mButtons and the set's names sharing one order, as buildForm creates them. An object
// that is not one of the buttons gives an empty string.
QString PushButtonGroupBase::buttonName(const QObject* button) const
{
    for (int i = 0; i < mButtons.size(); ++i) {
        if (mButtons.at(i) == button)
            return mSet.buttons.at(i);
    }
    return QString();
}

// A load shows every group's picture again, mostly the one it shows: the
// group knows which that is without reading the frame's property by name.
void PushButtonGroupBase::showPicture(int mask)
{
    // "No picture" is kept apart from picture 0, which is a real one: set 7 maps mask 0 to picture
    // 0, while set 8 has no entry for mask 0 and so clears the property.
    const auto found = mPictureOfMask.constFind(mask);
    const std::optional<int> picture = found == mPictureOfMask.cend() ? std::nullopt : std::optional<int>(*found);
    if (picture == mShownPicture)
        return;
    // The early return above trusts this record, so the frame's picture property must not be
    // changed anywhere else.
    mShownPicture = picture;
    StyleSheet::select(mFrame, kPictureProperty, picture ? QVariant(*picture) : QVariant());
}

void PushButtonGroupBase::resizeEvent(QResizeEvent*)
{
    fitFont();
}

// The font is fitted before the group is first shown.
void PushButtonGroupBase::showEvent(QShowEvent*)
{
    // Goes through the virtual resizeEvent, so a derived class's override runs on show as well.
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

// Measures only the reference button and gives every button the result, so their text sizes match.
// Without a button of the reference name the fonts stay as they are.
void PushButtonGroupBase::fitFont()
{
    const int index = buttonIndex(mFontReference.button);
    if (index < 0)
        return;
    const QPushButton* reference = mButtons.at(index);
    const GlobalFont& fonts = GlobalFont::instance();
    int fitted = 0;
    switch (mFontReference.kind) {
    case FontReference::Kind::Height:
        fitted = fonts.getSuitablePointSize(mFont, reference->height());
        break;
    case FontReference::Kind::ButtonText:
        fitted = fonts.getSuitablePointSizeInRect(mFont, reference->text(), reference->rect());
        break;
    case FontReference::Kind::Word:
        fitted = fonts.getSuitablePointSizeInRect(mFont, mFontReference.word, reference->rect());
        break;
    }
    // One point below the fit, but at least 1 because Qt rejects sizes of zero or less: 9 becomes
    // 8, and 0 becomes 1.
    mFont.setPointSize(qMax(1, fitted - 1));
    for (QPushButton* button : mButtons)
        button->setFont(mFont);
}
