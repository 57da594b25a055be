#pragma once

#include <QComboBox>
#include <QFont>

class QListWidget;
class QListWidgetItem;
class WorkspaceNameValidator;

// The workspace selector of the page header: lists the mode's workspaces
// (each row with a dustbin) above the rows "New Workspace" and "Restore
// Default", names new workspaces in place, asks before overwriting or
// deleting, and leaves every decision to its owner as one attributeChanged
// (object name, verb, value): "ItemChanged", "NewItem", "ItemSaveAs",
// "RemoveItem", "RestoreDefault", "Import", "Export".
class ComboBoxS1M1 : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBoxS1M1(QWidget* parent = nullptr);
    ~ComboBoxS1M1() override;

    ComboBoxS1M1& setItems(const QStringList& names, const QString& current);
    ComboBoxS1M1& setLanguage(const QString& language);
    ComboBoxS1M1& setFont(const QFont& font);
    void saveWorkspaceAs();
    void importWorkspace();
    void exportWorkspace();

    QString currentName() const { return mCurrent; }
    QString language() const { return mLanguage; }
    bool isNaming() const { return isEditable(); }
    QStringList workspaceNames() const;
    QListWidget* listWidget() const { return mList; }

    void showPopup() override;
    void hidePopup() override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mComboBox_currentTextChanged(const QString& text);
    void in_mListWidgetItemAll_deleteClicked(const QString& item);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Action { None, RestoreDefault, NewWorkspace, SaveAs, Import, Export };
    enum class Purpose { NewWorkspace, SaveAs };

    static Action actionOf(const QString& text);
    void report(const QString& attribute, const QString& value);
    void matchWorkspaceRows(const QStringList& names);
    void insertWorkspaceRow(int row, const QString& name);
    void appendActionRows();
    void applyActionTexts();
    int workspaceRowCount() const;
    int rowOf(const QString& name) const;
    void selectName(const QString& name);
    void beginNaming(Purpose purpose);
    void endNaming();
    void commit();
    void commitFreeName(const QString& name);
    void askAboutTakenName(const QString& name);
    void relayout();

    QFont mFont;
    WorkspaceNameValidator* mValidator;
    QListWidget* mList;
    QListWidgetItem* mNewWorkspaceRow = nullptr;
    QListWidgetItem* mRestoreDefaultRow = nullptr;
    QString mCurrent;
    QString mLanguage { "Chinese" };
    Purpose mPurpose = Purpose::NewWorkspace;
    bool mPopupEnabled = true;
    bool mCommitting = false;
    bool mArmed = false;
};
