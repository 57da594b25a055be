/*
 * Asks whether a workspace is to be deleted, with the icon, question, item name, warning and
 * buttons stacked in one column of stretch shares. The constructor makes the widgets, lays them
 * out and sets the English texts; setLanguage() replaces those later, while the name comes from
 * setItemName(). A button reports its attribute, which the static answer() turns into the opener's
 * number.
 */
#include "widgets/display/MessageBoxWidget1.h"

#include "app/ReadableFontSize.h"
#include "widgets/display/StretchGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

MessageBoxWidget1::MessageBoxWidget1(QWidget* parent)
    : MessageBoxContent(parent)
    , mLabel1(makeLabel("Label1", "QLabel {   image: url(:/Icon/Trash.png);}"))
    , mLabel2(makeLabel("Label2", kWhiteLabelStyle))
    , mLabel3(makeLabel("Label3", kWhiteLabelStyle))
    , mLabel4(makeLabel("Label4", kNoticeLabelStyle))
    , mPushButton1(makeReportButton("PushButton1", kGreyButtonStyle, "Cancel"))
    , mPushButton2(makeReportButton("PushButton2", kRedButtonStyle, "Ok"))
{
    finishForm("MessageBoxWidget1",
        StretchGrid::column({ 2, { StretchGrid::row({ 10, { mLabel1, 20 }, 10 }), 60 }, 3, { mLabel2, 12 }, 1,
            { mLabel3, 16 }, 4, { mLabel4, 12 }, 12,
            { StretchGrid::row({ 100, { mPushButton1, 80 }, 10, { mPushButton2, 80 }, 100 }), 19 }, 22 }));
    setLanguage("English");
}

void MessageBoxWidget1::setLanguage(const QString& language)
{
    // mLabel3 is not in this table, so a change of language leaves the item name as it is.
    applyTexts(language,
        {
            { mLabel2, "Delete workspace", "删除工作区" },
            { mLabel4, "Once deleted, it cannot be recovered.", "删除后将无法恢复" },
            { mPushButton1, "Cancel", "取消" },
            { mPushButton2, "Ok", "确定" },
        });
}

void MessageBoxWidget1::setItemName(const QString& name)
{
    mLabel3->setText(name);
}

std::optional<int> MessageBoxWidget1::answer(const QString& attribute, const QString&)
{
    // The keys are the attributes given to makeReportButton(), not the shown texts, so a
    // translation does not change the answer.
    return resultOf(attribute, { { "Cancel", 2 }, { "Ok", 3 } });
}

void MessageBoxWidget1::resizeEvent(QResizeEvent*)
{
    const int size = twelfthHeightPointSize();
    setFonts({ mLabel2, mLabel3, mPushButton1, mPushButton2 }, size);
    setFonts({ mLabel4 }, ReadableFontSize::smaller(size, 2));
}
