/*
 * Keeps one of several check boxes chosen and passes that choice on when a button is pressed.
 * Checking a box runs onCheckBoxStateChanged, which locks that box, releases the others and stores
 * the choice; both buttons then report the stored value, and answer turns such a report into a
 * dialog result. The first box is read without a test, so boxCount must be at least 1.
 */
#include "widgets/display/MessageBoxChoiceContent.h"

#include "app/GlobalFont.h"
#include "widgets/display/StretchGrid.h"
#include "widgets/display/StyleSheet.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>

MessageBoxChoiceContent::MessageBoxChoiceContent(
    const QString& className, int boxCount, int choiceRowStretch, int spacerStretch, QWidget* parent)
    : MessageBoxContent(parent)
{
    QList<StretchGrid::Cell> boxColumn;
    for (int i = 0; i < boxCount; ++i) {
        // The sizes 15 and 20 are only a start; resizeEvent replaces them with values taken from
        // the box height.
        mCheckBoxes.append(makeCheckBox(QString("CheckBox%1").arg(i + 1), checkBoxStyle(15, 20)));
        if (i > 0)
            boxColumn.append(60);
        boxColumn.append({ mCheckBoxes.last(), 100 });
    }
    mPushButton1 = makeButton("PushButton1", kGreyButtonStyle);
    mPushButton2 = makeButton("PushButton2", kGreenButtonStyle);
    finishForm(className,
        StretchGrid::column({ 60, { StretchGrid::row({ 8, { StretchGrid::column(boxColumn), 100 }, 8 }), choiceRowStretch },
            spacerStretch, { StretchGrid::row({ 100, { mPushButton1, 80 }, 10, { mPushButton2, 80 }, 100 }), 55 }, 60 }));
    for (int i = 0; i < boxCount; ++i)
        connect(mCheckBoxes.at(i), &QCheckBox::stateChanged, this,
            [this, i](int state) { onCheckBoxStateChanged(i, state); });
    connect(mPushButton1, &QPushButton::clicked, this, [this] { report("Cancel", mChoice); });
    connect(mPushButton2, &QPushButton::clicked, this, [this] { report("Ok", mChoice); });
    // Comes after the connections so that the handler runs, disables the first box and sets the
    // choice to "Item1" before a button can report it.
    mCheckBoxes.first()->setCheckState(Qt::Checked);
}

void MessageBoxChoiceContent::applyChoiceTexts(const QString& language, const QList<Text>& boxTexts)
{
    applyTexts(language, boxTexts + QList<Text> { { mPushButton1, "Cancel", "取消" }, { mPushButton2, "Ok", "确定" } });
}

void MessageBoxChoiceContent::onCheckBoxStateChanged(int index, int state)
{
    // Clearing the other boxes below re-enters this handler with Unchecked; returning here keeps
    // those nested calls from changing the choice.
    if (state == Qt::Unchecked)
        return;
    for (int i = 0; i < mCheckBoxes.size(); ++i) {
        QCheckBox* box = mCheckBoxes.at(i);
        if (i == index) {
            box->setEnabled(false);
            continue;
        }
        box->setEnabled(true);
        box->setCheckState(Qt::Unchecked);
    }
    mChoice = QString("Item%1").arg(index + 1);
}

std::optional<int> MessageBoxChoiceContent::answer(const QString& attribute, const QString& value)
{
    if (attribute == "Cancel")
        return 2;
    bool numbered = false;
    // "Item2" gives 2 and so the result 4; "Item" or "Itemx" leaves numbered false and yields no
    // result.
    const int item = value.startsWith("Item") ? value.mid(4).toInt(&numbered) : 0;
    if (attribute == "Ok" && numbered && item >= 1)
        return 2 + item;
    return std::nullopt;
}

void MessageBoxChoiceContent::resizeEvent(QResizeEvent*)
{
    const QCheckBox* first = mCheckBoxes.first();
    QRect reference = first->rect();
    // The indicator and spacing set below take 0.9 of the height, so taking off 1.3 leaves some
    // slack beside the text.
    reference.setWidth(int(first->width() - first->height() * 1.3));
    const int size = GlobalFont::instance().getSuitablePointSizeInRect(baseFont(), first->text(), reference);
    const QString style = checkBoxStyle(first->height() * 0.3, first->height() * 0.6);
    for (QCheckBox* box : mCheckBoxes) {
        setFonts({ box }, size);
        StyleSheet::set(box, style);
    }
    setFonts({ mPushButton1, mPushButton2 }, size);
}
