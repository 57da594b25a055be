/*
 * Asks what to do about a workspace name that is already taken, showing that name below the
 * question. The constructor lays out the labels and buttons and sets the English texts;
 * setItemName() fills the second label, which setLanguage() leaves alone. What a button reports
 * goes to the static answer(), which needs no instance of the form.
 */
#include "widgets/display/MessageBoxWidget2.h"

#include "widgets/display/StretchGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

MessageBoxWidget2::MessageBoxWidget2(QWidget* parent)
    : MessageBoxContent(parent)
    , mLabel1(makeLabel("Label1", kWhiteLabelStyle))
    , mLabel2(makeLabel("Label2", kWhiteLabelStyle))
    , mPushButton1(makeReportButton("PushButton1", kGreyButtonStyle, "Override"))
    , mPushButton2(makeReportButton("PushButton2", kGreenButtonStyle, "Continue"))
{
    finishForm("MessageBoxWidget2",
        StretchGrid::column({ 60, { mLabel1, 20 }, 4, { mLabel2, 20 }, 20,
            { StretchGrid::row({ 100, { mPushButton1, 80 }, 10, { mPushButton2, 80 }, 100 }), 30 }, 97 }));
    setLanguage("English");
}

void MessageBoxWidget2::setLanguage(const QString& language)
{
    applyTexts(language,
        {
            { mLabel1, "A workspace with this name already exists", "该工作区文件名已经存在" },
            { mPushButton1, "Overwrite", "覆盖" },
            { mPushButton2, "Cancel", "取消" },
        });
}

void MessageBoxWidget2::setItemName(const QString& name)
{
    mLabel2->setText(name);
}

std::optional<int> MessageBoxWidget2::answer(const QString& attribute, const QString&)
{
    // The reported attribute decides, not the text on the button: the one that reads "Cancel"
    // reports "Continue" and gives 3, whereas "Cancel" in MessageBoxWidget1 gives 2.
    return resultOf(attribute, { { "Override", 2 }, { "Continue", 3 } });
}

void MessageBoxWidget2::resizeEvent(QResizeEvent*)
{
    setFonts({ mLabel1, mLabel2, mPushButton1, mPushButton2 }, twelfthHeightPointSize());
}
