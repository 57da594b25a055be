/*
 * Takes a workspace file and a name for it, and reports both when "Import" is clicked. A path from
 * the file dialog or the path field goes through checkPath(), which either proposes a name and
 * opens the name field, or empties and locks that field and tells why in the notice line. Set the
 * file suffix and the name font before the form is used: the suffix decides which files are
 * accepted, and font and width decide how much of a name is kept.
 */
#include "widgets/display/MessageBoxWidget7.h"

#include "app/GlobalFont.h"
#include "app/ReadableFontSize.h"
#include "widgets/display/LineEditWidthLimit.h"
#include "widgets/display/StretchGrid.h"
#include "widgets/display/StyleNumber.h"
#include "widgets/display/StyleSheet.h"
#include "widgets/display/WorkspaceImportValue.h"
#include "widgets/display/WorkspaceNameValidator.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// resizeEvent() fills in %1, the border width, and %2, the corner radius, from the height of the
// path field.
const char* const kLineEditStyle
    = "QLineEdit {   color: rgb(255, 255, 255);   border: %1px solid gray;   border-radius: %2px;   selection-color: "
      "rgb(0, 121, 107);   selection-background-color: rgb(224, 247, 250);}";

} // namespace

MessageBoxWidget7::MessageBoxWidget7(QWidget* parent)
    : MessageBoxContent(parent)
    , mLabelIcon(makeLabel("LabelIcon", "QLabel {   image: url(:/Icon/importFile.png);}"))
    , mLabelFile(makeLabel("LabelFile", kWhiteLabelStyle))
    , mLineEditFile(new QLineEdit(this))
    , mPushButtonFile(makeButton("PushButtonFile", "QPushButton {   image: url(:/Icon/openFile.png);}"))
    , mLabelName(makeLabel("LabelName", kWhiteLabelStyle))
    , mLineEditName(new QLineEdit(this))
    , mLabelNotice(makeLabel("LabelNotice", kNoticeLabelStyle))
    , mPushButtonCancel(makeReportButton("PushButtonCancel", kGreyButtonStyle, "Cancel"))
    , mPushButtonImport(makeButton("PushButtonImport", kGreenButtonStyle))
    , mNameValidator(new WorkspaceNameValidator(this))
{
    mLineEditFile->setObjectName("LineEditFile");
    mLineEditName->setObjectName("LineEditName");
    makeFormItem(mLineEditFile);
    makeFormItem(mLineEditName);
    mLabelFile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mLabelName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mLineEditName->setValidator(mNameValidator);
    // Stays locked until checkPath() accepts a file, which also fills in a first name.
    mLineEditName->setEnabled(false);
    setMinimumSize(30, 20);
    // Lets a click on the form's empty area take the focus from a field. That ends the edit in the
    // path field and so starts its check.
    setFocusPolicy(Qt::StrongFocus);
    finishForm("MessageBoxWidget7",
        StretchGrid::column({ 5, { StretchGrid::row({ 10, { mLabelIcon, 20 }, 10 }), 200 }, 20,
            { StretchGrid::row(
                  { 2, { mLabelFile, 20 }, 2, { mLineEditFile, 100 }, 2, { mPushButtonFile, 13 }, 5 }),
                60 },
            30, { StretchGrid::row({ 2, { mLabelName, 20 }, 2, { mLineEditName, 100 }, 20 }), 60 }, 10,
            { mLabelNotice, 50 }, 20,
            { StretchGrid::row({ 100, { mPushButtonCancel, 80 }, 10, { mPushButtonImport, 80 }, 100 }), 80 },
            50 }));
    connect(mPushButtonFile, &QPushButton::clicked, this, &MessageBoxWidget7::on_PushButtonFile_clicked);
    connect(mLineEditFile, &QLineEdit::editingFinished, this, &MessageBoxWidget7::on_LineEditFile_editingFinished);
    connect(mLineEditName, &QLineEdit::textChanged, this, &MessageBoxWidget7::on_LineEditName_textChanged);
    connect(mPushButtonImport, &QPushButton::clicked, this, &MessageBoxWidget7::on_PushButtonImport_clicked);
    setLanguage("English");
}

MessageBoxWidget7::~MessageBoxWidget7()
{
    // Destroying the form while it is itself the window closes that window,
    // and a field with the focus then ends its edit: by then this object is
    // no longer a form that could take it.
    mLineEditFile->disconnect(this);
    mLineEditName->disconnect(this);
}

void MessageBoxWidget7::setLanguage(const QString& language)
{
    mLanguage = language;
    applyTexts(language,
        {
            { mLabelFile, "Template file path:", "模板文件路径:" },
            { mLabelName, "Workspace name:", "新工作区名称:" },
            { mPushButtonCancel, "Cancel", "取消" },
            { mPushButtonImport, "Import", "导入" },
        });
}

void MessageBoxWidget7::setNameFont(const QFont& font, int width)
{
    mNameFont = font;
    // A negative width counts as 0, which fitName() relies on to come to an end.
    mNameWidthLimit = std::max(0, width);
}

void MessageBoxWidget7::setNotice(const QString& text)
{
    mLabelNotice->setText(text);
}

QString MessageBoxWidget7::inLanguage(const char* english, const char* chinese) const
{
    // Any language other than "Chinese" gets the English text.
    return mLanguage == "Chinese" ? QString(chinese) : QString(english);
}

bool MessageBoxWidget7::fitsWidth(const QString& name) const
{
    return GlobalFont::instance().isTextFitWidth(mNameFont, name, mNameWidthLimit);
}

QString MessageBoxWidget7::fitName(QString name) const
{
    // Drops one character at a time from the end. chop() leaves an empty string unchanged, so the
    // loop ends only if an empty name fits the limit.
    while (!fitsWidth(name))
        name.chop(1);
    return name;
}

MessageBoxWidget7::PathCheck MessageBoxWidget7::checkPath(const QString& path)
{
    // Existence is tested first, so a missing file is reported as not found even if its suffix is
    // wrong too; an empty path also ends there. The suffix test respects case: with the suffix
    // "abc", "plan.abc" passes and "plan.ABC" does not.
    const QFileInfo info(path);
    PathCheck result = PathCheck::Accepted;
    if (!info.exists())
        result = PathCheck::NotFound;
    // A folder is no workspace file, whatever its name.
    else if (!path.endsWith('.' + mFileSuffix) || !info.isFile())
        result = PathCheck::Incompatible;
    if (result != PathCheck::Accepted) {
        // Removes the name proposed for an earlier file, so that it cannot be taken for this
        // one's.
        mLineEditName->clear();
        mLineEditName->setEnabled(false);
        if (mLanguage == "English" || mLanguage == "Chinese")
            setNotice(result == PathCheck::NotFound ? inLanguage("File not found", "文件不存在")
                                                    : inLanguage("Incompatible file", "文件不适配"));
        return result;
    }
    // Only the last suffix goes: "my.plan.abc" gives "my.plan". Forbidden characters are taken out
    // before the name is cut, so they use up none of the width.
    const QString proposal = WorkspaceNameValidator::withoutForbiddenCharacters(info.completeBaseName());
    mLineEditName->setText(fitName(proposal));
    mLineEditName->setEnabled(true);
    setNotice(QString());
    return result;
}

void MessageBoxWidget7::on_PushButtonFile_clicked()
{
    const QString filter = "Workspace Files (*." + mFileSuffix + ")";
    // The box, and this form with it, goes when the main window is discarded
    // while the file dialog is open.
    const QPointer<MessageBoxWidget7> self(this);
    const QString path = QFileDialog::getOpenFileName(
        nullptr, inLanguage("Select Workspace File", "选择工作区文件"), QString(), filter);
    if (!self || path.isEmpty())
        return;
    // Setting the text from code does not emit editingFinished, so the path is checked here
    // directly. The field changes only on success; a refused file leaves the former path in it.
    if (checkPath(path) == PathCheck::Accepted)
        mLineEditFile->setText(path);
}

void MessageBoxWidget7::on_LineEditFile_editingFinished()
{
    // Runs on Return and when the field loses the focus. An accepted path puts its proposed name
    // over whatever the name field held.
    checkPath(mLineEditFile->text());
}

void MessageBoxWidget7::on_LineEditName_textChanged(const QString& text)
{
    // Holds typed and pasted names to the same font and width that fitName() uses for a proposal.
    LineEditWidthLimit::fit(mLineEditName, text, mNameFont, mNameWidthLimit);
}

void MessageBoxWidget7::on_PushButtonImport_clicked()
{
    const QString name = mLineEditName->text();
    // A name the validator refuses ends the click without a report, so the opener never sees it.
    if (!mNameValidator->isName(name))
        return;
    report("Import", WorkspaceImportValue { mLineEditFile->text(), name }.toValue());
}

void MessageBoxWidget7::resizeEvent(QResizeEvent*)
{
    const GlobalFont& fonts = GlobalFont::instance();
    const int rowHeight = height() / 12;
    const int size = fonts.getSuitablePointSize(baseFont(), rowHeight);
    setFonts({ mLabelFile, mLabelName }, size);
    // Both labels get the width of the longer text, so the two fields beside them start at the
    // same x position.
    const int labelWidth = fonts.getTextWidthByHeight(
        baseFont(), fonts.getLongerText(mLabelFile->text(), mLabelName->text()), rowHeight);
    mLabelFile->setFixedWidth(labelWidth);
    mLabelName->setFixedWidth(labelWidth);
    setFonts({ mLabelNotice }, ReadableFontSize::smaller(size, 2));
    setFonts({ mPushButtonCancel, mPushButtonImport, mLineEditFile, mLineEditName }, size);
    // The border is 5 % and the radius 15 % of the field's height: 40 pixels give 2 and 6. Both
    // fields share the style made from the path field.
    const QString style = QString(kLineEditStyle)
                              .arg(StyleNumber::shortest(mLineEditFile->height() * 0.05), StyleNumber::shortest(mLineEditFile->height() * 0.15));
    StyleSheet::set(mLineEditFile, style);
    StyleSheet::set(mLineEditName, style);
}
