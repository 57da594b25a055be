/*
 * Turns the texts of a combo box into workspace switches and commands. The rows are the
 * workspaces, then the two action rows; workspaceRowCount marks the border. A changed text reaches
 * in_mComboBox_currentTextChanged, which either reports the new workspace or puts the selection
 * back to mCurrent and runs the action. Naming makes the box editable until commit settles the
 * typed text, and while it lasts text changes count as typing. Nothing is acted on until setItems
 * has filled the list and set mArmed.
 */
#include "widgets/controls/ComboBoxS1M1.h"

#include "app/GlobalFont.h"
#include "widgets/controls/ComboBoxS1M1_ItemS1M1.h"
#include "widgets/controls/GeneratedWorkspaceName.h"
#include "widgets/controls/HeaderComboStyle.h"
#include "widgets/display/LineEditWidthLimit.h"
#include "widgets/display/MessageBoxS3M1.h"
#include "widgets/display/MessageBoxWidget1.h"
#include "widgets/display/MessageBoxWidget2.h"
#include "widgets/display/StyleSheet.h"
#include "widgets/display/WorkspaceNameValidator.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace {

struct ActionText {
    const char* english;
    const char* chinese;
};

// The six trailing blanks are part of the texts.
const ActionText kRestoreDefault { "Restore Default      ", "恢复默认      " };
const ActionText kNewWorkspace { "New Workspace      ", "新建工作区      " };
const ActionText kSaveAs { "Save Workspace as...      ", "另存为工作区      " };
const ActionText kImport { "Import Workspace      ", "导入工作区      " };
const ActionText kExport { "Export Workspace      ", "导出工作区      " };

// Both languages of all five actions, including the three without a row, so that the validator can
// reserve them.
QStringList allActionTexts()
{
    QStringList texts;
    for (const ActionText& text : { kRestoreDefault, kNewWorkspace, kSaveAs, kImport, kExport })
        texts << text.english << text.chinese;
    return texts;
}

bool isText(const QString& text, const ActionText& action)
{
    return text == action.english || text == action.chinese;
}

QString framed(const QString& name)
{
    return "\" " + name + " \"";
}

constexpr int kTypedNamePointSize = 9;
constexpr int kTypedNameWidth = 127;

} // namespace

ComboBoxS1M1::ComboBoxS1M1(QWidget* parent)
    : QComboBox(parent)
    , mValidator(new WorkspaceNameValidator(this))
    , mList(new QListWidget(this))
{
    mValidator->setReservedNames(allActionTexts());
    // The combo box has to take over the list widget's model before its view, as a QListWidget
    // does not accept another model.
    setModel(mList->model());
    setView(mList);
    // No sheet yet: its own and its list's follow its height (relayout).
    mList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setContextMenuPolicy(Qt::NoContextMenu);
    setInsertPolicy(QComboBox::NoInsert);
    setEditable(false);
    QWidget* popup = view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QComboBox::currentTextChanged, this, &ComboBoxS1M1::in_mComboBox_currentTextChanged);
}

ComboBoxS1M1::~ComboBoxS1M1()
{
    mArmed = false;
}

void ComboBoxS1M1::report(const QString& attribute, const QString& value)
{
    emit attributeChanged(objectName(), attribute, value);
}

// Disarmed while the rows change, so the selection moving about is not taken for a choice. An
// empty list or an unknown current name gets a generated workspace, reported as "NewItem" before
// "ItemChanged"; the latter goes out on every call, even for an unchanged name.
ComboBoxS1M1& ComboBoxS1M1::setItems(const QStringList& names, const QString& current)
{
    mArmed = false;
    if (isEditable())
        endNaming();
    QStringList rows = names;
    QString selected = current;
    if (rows.isEmpty() || !rows.contains(selected)) {
        selected = GeneratedWorkspaceName::make(rows);
        rows.append(selected);
        report("NewItem", selected);
    }
    matchWorkspaceRows(rows);
    if (!mNewWorkspaceRow)
        appendActionRows();
    setCurrentIndex(rowOf(selected));
    mCurrent = selected;
    report("ItemChanged", selected);
    mArmed = true;
    return *this;
}

// Drops rows no longer named, from the bottom up so that removals do not shift rows still to be
// checked, then inserts wherever a row differs from its name. From A, B to B, A: B is inserted on
// top, giving B, A, B, and the old B at the end is cut off. takeItem hands over the item, hence
// the delete.
void ComboBoxS1M1::matchWorkspaceRows(const QStringList& names)
{
    // A page switch reloads the same list: rows that stay keep their widgets.
    for (int row = workspaceRowCount() - 1; row >= 0; --row) {
        if (!names.contains(mList->item(row)->text()))
            delete mList->takeItem(row);
    }
    for (int row = 0; row < names.size(); ++row) {
        if (row >= workspaceRowCount() || mList->item(row)->text() != names.at(row))
            insertWorkspaceRow(row, names.at(row));
    }
    // What is left past the names are rows that moved and were made anew.
    while (workspaceRowCount() > names.size())
        delete mList->takeItem(names.size());
}

void ComboBoxS1M1::insertWorkspaceRow(int row, const QString& name)
{
    auto* item = new QListWidgetItem(name);
    // The item has to be in the list before it can be given a row widget.
    mList->insertItem(row, item);
    auto* rowWidget = new ComboBoxS1M1_ItemS1M1;
    rowWidget->setObjectName(name);
    connect(rowWidget, &ComboBoxS1M1_ItemS1M1::deleteClicked, this, &ComboBoxS1M1::in_mListWidgetItemAll_deleteClicked);
    mList->setItemWidget(item, rowWidget);
}

void ComboBoxS1M1::appendActionRows()
{
    // The action rows carry no row widget, so they show no dustbin.
    mNewWorkspaceRow = new QListWidgetItem(mList);
    mRestoreDefaultRow = new QListWidgetItem(mList);
    applyActionTexts();
}

// Does nothing before the rows exist; appendActionRows calls it again and so picks up a language
// set earlier. An unknown language leaves the texts as they are.
void ComboBoxS1M1::applyActionTexts()
{
    if (!mNewWorkspaceRow || (mLanguage != "English" && mLanguage != "Chinese"))
        return;
    const bool english = mLanguage == "English";
    mNewWorkspaceRow->setText(english ? kNewWorkspace.english : kNewWorkspace.chinese);
    mRestoreDefaultRow->setText(english ? kRestoreDefault.english : kRestoreDefault.chinese);
}

// The row of "New Workspace" equals the number of rows above it: 2 for A, B, New Workspace,
// Restore Default. Before that row exists, all rows are workspaces.
int ComboBoxS1M1::workspaceRowCount() const
{
    return mNewWorkspaceRow ? mList->row(mNewWorkspaceRow) : mList->count();
}

QStringList ComboBoxS1M1::workspaceNames() const
{
    QStringList names;
    for (int row = 0; row < workspaceRowCount(); ++row)
        names << mList->item(row)->text();
    return names;
}

// Searches the action rows too, and gives -1 for an absent name.
int ComboBoxS1M1::rowOf(const QString& name) const
{
    return findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void ComboBoxS1M1::selectName(const QString& name)
{
    setCurrentIndex(rowOf(name));
}

ComboBoxS1M1& ComboBoxS1M1::setLanguage(const QString& language)
{
    mLanguage = language;
    applyActionTexts();
    return *this;
}

ComboBoxS1M1& ComboBoxS1M1::setFont(const QFont& font)
{
    mFont = font;
    relayout();
    update();
    return *this;
}

// Takes the same path as a chosen row. The English text works in either language, since actionOf
// compares with both.
void ComboBoxS1M1::saveWorkspaceAs()
{
    in_mComboBox_currentTextChanged(kSaveAs.english);
}

void ComboBoxS1M1::importWorkspace()
{
    in_mComboBox_currentTextChanged(kImport.english);
}

void ComboBoxS1M1::exportWorkspace()
{
    in_mComboBox_currentTextChanged(kExport.english);
}

ComboBoxS1M1::Action ComboBoxS1M1::actionOf(const QString& text)
{
    if (isText(text, kRestoreDefault))
        return Action::RestoreDefault;
    if (isText(text, kNewWorkspace))
        return Action::NewWorkspace;
    if (isText(text, kSaveAs))
        return Action::SaveAs;
    if (isText(text, kImport))
        return Action::Import;
    if (isText(text, kExport))
        return Action::Export;
    return Action::None;
}

// Selecting mCurrent again calls this slot a second time, nested; the text then equals mCurrent,
// so nothing is reported and no action row stays selected.
void ComboBoxS1M1::in_mComboBox_currentTextChanged(const QString& text)
{
    if (!mArmed)
        return;
    if (isEditable()) {
        QFont typed = mFont;
        typed.setPointSize(kTypedNamePointSize);
        LineEditWidthLimit::fit(lineEdit(), text, typed, kTypedNameWidth);
        return;
    }
    switch (actionOf(text)) {
    case Action::RestoreDefault:
        selectName(mCurrent);
        report("RestoreDefault", mCurrent);
        break;
    case Action::NewWorkspace:
        selectName(mCurrent);
        beginNaming(Purpose::NewWorkspace);
        break;
    case Action::SaveAs:
        selectName(mCurrent);
        beginNaming(Purpose::SaveAs);
        break;
    case Action::Import:
        selectName(mCurrent);
        report("Import", "1");
        break;
    case Action::Export:
        selectName(mCurrent);
        report("Export", mCurrent);
        break;
    case Action::None:
        if (text != mCurrent) {
            mCurrent = text;
            report("ItemChanged", text);
        }
        break;
    }
}

void ComboBoxS1M1::beginNaming(Purpose purpose)
{
    mPurpose = purpose;
    mPopupEnabled = false;
    // This makes a new line edit each time, so the disconnect, completer, validator and font below
    // have to be applied anew at every start.
    setEditable(true);
    // The combo box would otherwise jump to an entry matching the typed text
    // whenever the editing ends; the commit alone decides what a name is.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    setCompleter(nullptr);
    setValidator(mValidator);
    lineEdit()->setFocus();
    lineEdit()->clear();
    relayout();
    update();
}

void ComboBoxS1M1::endNaming()
{
    mPopupEnabled = true;
    setEditable(false);
}

void ComboBoxS1M1::keyPressEvent(QKeyEvent* event)
{
    if (isEditable() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Deferred until the key event is over, as the commit can remove the line edit and open a
        // question.
        QTimer::singleShot(0, this, &ComboBoxS1M1::commit);
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

// Only a mouse click elsewhere commits; losing the focus for another reason, such as a switch of
// windows, leaves the naming open.
void ComboBoxS1M1::focusOutEvent(QFocusEvent* event)
{
    if (isEditable() && event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &ComboBoxS1M1::commit);
    QComboBox::focusOutEvent(event);
}

// Enter and a click elsewhere may both queue a commit: the later one finds the naming ended, or
// mCommitting set while a question is open. The box may be destroyed during the question, so
// mCommitting is touched only if it still lives.
void ComboBoxS1M1::commit()
{
    if (mCommitting || !isEditable())
        return;
    mCommitting = true;
    QPointer<ComboBoxS1M1> self(this);
    const QString text = lineEdit()->text();
    if (text.isEmpty())
        commitFreeName(GeneratedWorkspaceName::make(workspaceNames()));
    else if (!mValidator->isName(text))
        lineEdit()->setFocus(); // an action's text or a dot name: keep naming
    else if (rowOf(text) >= 0)
        askAboutTakenName(text);
    else
        commitFreeName(text);
    if (self)
        mCommitting = false;
}

// The naming has to end before the name is selected, or the slot would treat the change as typing
// and report no "ItemChanged". The owner hears of the new workspace first, then of the switch to
// it.
void ComboBoxS1M1::commitFreeName(const QString& name)
{
    report(mPurpose == Purpose::NewWorkspace ? "NewItem" : "ItemSaveAs", name);
    endNaming();
    insertWorkspaceRow(workspaceRowCount(), name);
    applyActionTexts();
    selectName(name);
    relayout();
    update();
}

// Answer 1 gives up the naming and returns to mCurrent, 2 takes the name over, 3 goes back to the
// line edit with its text kept. With B current, a new workspace typed as A and answer 2, the
// reports are "RestoreDefault" A, then "ItemChanged" A.
void ComboBoxS1M1::askAboutTakenName(const QString& name)
{
    auto* question = new MessageBoxWidget2;
    question->setFont(mFont);
    question->setLanguage(mLanguage);
    question->setItemName(framed(name));
    QPointer<ComboBoxS1M1> self(this);
    const int result = MessageBoxS3M1::ask(question, this, mFont, MessageBoxWidget2::shares(), &MessageBoxWidget2::answer);
    if (!self)
        return;
    switch (result) {
    case 1:
        endNaming();
        selectName(mCurrent);
        break;
    case 2:
        report(mPurpose == Purpose::NewWorkspace ? "RestoreDefault" : "ItemSaveAs", name);
        endNaming();
        selectName(name);
        break;
    case 3:
        lineEdit()->setFocus();
        return;
    default:
        return; // naming goes on
    }
    relayout();
    update();
}

void ComboBoxS1M1::in_mListWidgetItemAll_deleteClicked(const QString& item)
{
    hidePopup();
    auto* question = new MessageBoxWidget1;
    question->setFont(mFont);
    question->setLanguage(mLanguage);
    question->setItemName(framed(item));
    QPointer<ComboBoxS1M1> self(this);
    const int result = MessageBoxS3M1::ask(question, this, mFont, MessageBoxWidget1::shares(), &MessageBoxWidget1::answer);
    if (!self || result != 3)
        return;
    const int row = rowOf(item);
    const int count = workspaceRowCount();
    if (row < 0 || row >= count)
        return;
    // The selection leaves the row before it goes: to the next row, or from the last to the first.
    // With A, B, C and C selected, "ItemChanged" A precedes "RemoveItem" C. A sole workspace is
    // replaced by a generated one first, so the list never runs out of workspaces.
    const bool selected = item == currentText();
    if (row < count - 1 && selected) {
        setCurrentIndex(row + 1);
    } else if (count == 1) {
        const QString name = GeneratedWorkspaceName::make(workspaceNames());
        report("NewItem", name);
        insertWorkspaceRow(count, name);
        selectName(name);
    } else if (row == count - 1 && selected) {
        setCurrentIndex(0);
    }
    report("RemoveItem", item);
    delete mList->takeItem(rowOf(item));
}

void ComboBoxS1M1::showPopup()
{
    if (!mPopupEnabled)
        return;
    QComboBox::showPopup();
    // Opening scrolls to the current row; this shows the list from its top instead.
    mList->scrollToTop();
}

void ComboBoxS1M1::hidePopup()
{
    mList->scrollToTop();
    QComboBox::hidePopup();
}

void ComboBoxS1M1::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    relayout();
}

void ComboBoxS1M1::relayout()
{
    const int h = height();
    StyleSheet::set(mList, QString("QListWidget {   background: #2e2e2e;}QListWidget::item {   height: %1px;}").arg(h)
            + ComboBoxS1M1_ItemS1M1::listStyle());
    if (isEditable()) {
        StyleSheet::set(this, QString("QComboBox {   color: rgb(216,216,216);   border: 2px solid rgb(172,172,172);   "
                              "border-radius: 5px;   background-color: transparent;}QComboBox::drop-down {   border: "
                              "none;}QComboBox::down-arrow {   image: url(:/Icon/ArrowDown.png);   width: %1px;   "
                              "height: %1px;   padding-right: %2px;}")
                          .arg(h / 2)
                          .arg(h / 3));
    } else {
        StyleSheet::set(this, HeaderComboStyle::forHeight(h));
    }
    mFont.setPointSize(std::max(1, GlobalFont::instance().getSuitablePointSize(mFont, h)));
    mList->setFont(mFont);
    // The base class's setFont by name: the one of this class calls relayout and would recurse
    // without end.
    QComboBox::setFont(mFont);
    if (isEditable())
        lineEdit()->setFont(mFont);
}

void ComboBoxS1M1::wheelEvent(QWheelEvent* event)
{
    // Left to the parent, so scrolling over the header does not switch workspaces.
    event->ignore();
}
