#pragma once

#include "widgets/display/MessageBoxContent.h"

class QLabel;
class QLineEdit;
class QPushButton;
class WorkspaceNameValidator;

// The import form: the path of an exported workspace file, picked or typed,
// is checked (it must exist and carry the mode's suffix) and its base name,
// cut to fit a pixel width, is proposed as the new workspace's name. "Import"
// reports "path@name"; the opener imports and writes its own refusals into
// the notice line.
class MessageBoxWidget7 : public MessageBoxContent
{
    Q_OBJECT

public:
    explicit MessageBoxWidget7(QWidget* parent = nullptr);
    ~MessageBoxWidget7() override;

    void setLanguage(const QString& language);
    QString language() const { return mLanguage; }
    void setFileSuffix(const QString& suffix) { mFileSuffix = suffix; }
    void setNameFont(const QFont& font, int width);
    void setNotice(const QString& text);

    static QSizeF shares() { return { 0.53, 0.40 }; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_PushButtonFile_clicked();
    void on_LineEditFile_editingFinished();
    void on_LineEditName_textChanged(const QString& text);
    void on_PushButtonImport_clicked();

private:
    enum class PathCheck { NotFound, Incompatible, Accepted };

    PathCheck checkPath(const QString& path);
    QString fitName(QString name) const;
    bool fitsWidth(const QString& name) const;
    QString inLanguage(const char* english, const char* chinese) const;

    QLabel* mLabelIcon;
    QLabel* mLabelFile;
    QLineEdit* mLineEditFile;
    QPushButton* mPushButtonFile;
    QLabel* mLabelName;
    QLineEdit* mLineEditName;
    QLabel* mLabelNotice;
    QPushButton* mPushButtonCancel;
    QPushButton* mPushButtonImport;
    WorkspaceNameValidator* mNameValidator;
    QString mLanguage;
    QString mFileSuffix;
    QFont mNameFont;
    int mNameWidthLimit = 127;
};
