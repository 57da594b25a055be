/*
 * Carries out what the full header's controls ask for. A base triple arrives in
 * in_widgetBase_attributeChanged, is offered to the audio rows first and then looked up in kRows,
 * whose handler receives only the value. Workspace handlers call the shared WorkspaceSubject,
 * while download and settings clicks leave through this class's own attributeChanged. Import and
 * export open a box or dialog during which the header may be destroyed, so they touch no member
 * afterwards without a check.
 */
#include "fields/FieldHeadS1M1.h"

#include "app/WorkspaceSubject.h"
#include "fields/FieldHeadAudioRows.h"
#include "widgets/display/MessageBoxS3M1.h"
#include "widgets/display/MessageBoxWidget7.h"
#include "widgets/display/WorkspaceImportValue.h"

#include <QFileDialog>
#include <QPointer>
#include <QSettings>

namespace {

constexpr int kImportNamePointSize = 9;
constexpr int kImportNameWidth = 127;

WorkspaceSubject& store()
{
    return WorkspaceSubject::instance();
}

} // namespace

// Compared exactly, first match acts; the audio rows are handled before these.
const FieldHeadS1M1::Row FieldHeadS1M1::kRows[] = {
    { "Workspace", "ItemChanged", &FieldHeadS1M1::openWorkspace },
    { "Workspace", "RemoveItem", &FieldHeadS1M1::removeWorkspace },
    { "Workspace", "RestoreDefault", &FieldHeadS1M1::restoreDefault },
    { "Workspace", "NewItem", &FieldHeadS1M1::createWorkspace },
    { "Workspace", "ItemSaveAs", &FieldHeadS1M1::saveWorkspaceAs },
    { "Workspace", "Import", &FieldHeadS1M1::runImportBox },
    { "Workspace", "Export", &FieldHeadS1M1::exportWorkspace },
    { "WorkspaceSave", "Clicked", &FieldHeadS1M1::saveWorkspace },
    { "WorkspaceDownload", "Clicked", &FieldHeadS1M1::passOnDownload },
    { "SystemSettings", "Clicked", &FieldHeadS1M1::passOnSettings },
};

FieldHeadS1M1::FieldHeadS1M1(QWidget* parent, const QString& name)
    : FieldHeadBase1(parent)
    , AppSettingsObserver(name)
{
    // This class declares a signal of the same name that hides the base one, so the base signal is
    // named explicitly. Direct delivery means the handler has finished before the emit in the base
    // returns.
    connect(static_cast<FieldHeadBase1*>(this), &FieldHeadBase1::attributeChanged, this,
        &FieldHeadS1M1::in_widgetBase_attributeChanged,
        Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void FieldHeadS1M1::setName(const QString& name)
{
    setObjectName(name);
    setObserverName(name);
}

// Hides the base method rather than overriding it: a call through a FieldHeadBase1 pointer would
// leave mFontGiven unchanged.
void FieldHeadS1M1::setFont(const QFont& font)
{
    mFontGiven = font;
    FieldHeadBase1::setFont(font);
}

void FieldHeadS1M1::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute == "Language")
        setLanguage(value);
}

void FieldHeadS1M1::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    // A triple that neither the audio rows nor kRows recognise is dropped silently.
    if (FieldHeadAudioRows::dispatch(*this, objectName, attribute, value))
        return;
    for (const Row& row : kRows) {
        if (objectName == row.objectName && attribute == row.attribute) {
            (this->*row.handler)(value);
            return;
        }
    }
}

int FieldHeadS1M1::workingMode()
{
    // Read anew at each opening, so a changed setting applies from the next workspace opened.
    return QSettings().value("AutoSaveWorkspace").toBool() ? 0 : 1;
}

QString FieldHeadS1M1::fileSuffix()
{
    // Drops the last character of the prefix, so "abc." would give "abc". The bound keeps an empty
    // prefix empty, since chopping more characters than there are is undefined.
    return store().filePrefix().chopped(std::min<qsizetype>(1, store().filePrefix().size()));
}

QString FieldHeadS1M1::notice(const char* english, const char* chinese) const
{
    if (language() == "English")
        return english;
    if (language() == "Chinese")
        return chinese;
    // Other languages get an empty notice, unlike inLanguage, which falls back to English.
    return QString();
}

void FieldHeadS1M1::openWorkspace(const QString& name)
{
    store().modifyWorkspace(name, workingMode());
}

void FieldHeadS1M1::removeWorkspace(const QString& name)
{
    store().removeWorkspace(name);
}

void FieldHeadS1M1::restoreDefault(const QString& name)
{
    // For the open workspace the values are cleared first and the same name is then opened again
    // in the current working mode.
    if (store().isOpenWorkspace(name)) {
        store().clearWorkspace();
        store().modifyWorkspace(name, workingMode());
        return;
    }
    // Another workspace that the user chose to overwrite: emptying the open
    // one would destroy the wrong values. A fresh file of that name is opened
    // by the "ItemChanged" that follows, and every observer writes its defaults.
    store().createWorkspace(name);
}

void FieldHeadS1M1::createWorkspace(const QString& name)
{
    store().createWorkspace(name);
}

void FieldHeadS1M1::saveWorkspaceAs(const QString& name)
{
    store().workspaceSaveAs(name);
}

void FieldHeadS1M1::saveWorkspace(const QString&)
{
    store().saveWorkspace();
}

void FieldHeadS1M1::passOnDownload(const QString& value)
{
    // Emits this class's own signal. The base signal of the same name is the one connected to the
    // table, so emitting that would lead back to this handler without end.
    emit attributeChanged("WorkspaceDownload", "Clicked", value);
}

void FieldHeadS1M1::passOnSettings(const QString& value)
{
    emit attributeChanged("SystemSettings", "Clicked", value);
}

void FieldHeadS1M1::runImportBox(const QString&)
{
    auto* form = new MessageBoxWidget7;
    form->setFont(mFontGiven);
    form->setLanguage(language());
    form->setFileSuffix(fileSuffix());
    // A copy, so that the smaller size for the name does not alter mFontGiven, which is still
    // passed to the box below.
    QFont nameFont = mFontGiven;
    nameFont.setPointSize(kImportNamePointSize);
    form->setNameFont(nameFont, kImportNameWidth);
    // Nothing follows the box: the main window, and this header with it, may
    // have been discarded while it was open.
    MessageBoxS3M1::ask(form, this, mFontGiven, MessageBoxWidget7::shares(),
        [this, form](const QString& attribute, const QString& value) -> std::optional<int> {
            // Returning a number ends the box with that result; std::nullopt leaves it open, for a
            // refused import as well as for other reports.
            if (attribute == "Cancel")
                return 1;
            if (attribute == "Import")
                return importFrom(form, value);
            return std::nullopt;
        });
}

std::optional<int> FieldHeadS1M1::importFrom(MessageBoxWidget7* form, const QString& value)
{
    // A name never holds "@" while a path may: the name follows the last one.
    const WorkspaceImportValue import = WorkspaceImportValue::fromValue(value);
    // The separator is tested first, so verifyFile runs only on a value that has both parts. Each
    // refusal sets a notice and keeps the box open for another try.
    if (!value.contains('@') || !store().verifyFile(import.path)) {
        form->setNotice(notice("File verification failed", "校验文件失败"));
        return std::nullopt;
    }
    // Checked before the import, so a name already in use never reaches importWorkspace.
    if (store().getWorkspaceList().contains(import.name)) {
        form->setNotice(notice("Workspace already exists", "工作区已存在"));
        return std::nullopt;
    }
    store().importWorkspace(import.path, import.name);
    // Selecting a name that is not there would make the selector create and
    // open an empty workspace in its place.
    const QStringList names = store().getWorkspaceList();
    // The list read again after the import is what decides success here.
    if (!names.contains(import.name)) {
        form->setNotice(notice("Import failed", "导入失败"));
        return std::nullopt;
    }
    setWorkspaceList(names, import.name);
    return 1;
}

void FieldHeadS1M1::exportWorkspace(const QString& name)
{
    const QString title = language() == "Chinese" ? "保存工作区文件" : "Save Workspace File";
    const QString filter = "Workspace Files (*." + fileSuffix() + ")";
    QPointer<FieldHeadS1M1> self(this);
    // The workspace name only seeds the dialog's proposed file name; a cancelled dialog returns an
    // empty path.
    const QString path = QFileDialog::getSaveFileName(nullptr, title, name, filter);
    // The dialog runs its own event loop, in which this header may be deleted, so self is tested
    // before anything else.
    if (!self || path.isEmpty())
        return;
    store().exportWorkspace(path, QString());
}
