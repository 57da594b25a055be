#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

// A tool button drawn only as pictures (its icon, and a small corner picture
// while its menu has entries) that opens a menu of named entries with texts
// in several languages; a choice is reported by the entry's name.
class ToolButtonS1M2 : public QToolButton
{
    Q_OBJECT

public:
    explicit ToolButtonS1M2(QWidget* parent = nullptr);

    void addAction(const QString& name, const QHash<QString, QString>& textByLanguage);
    QAction* addSeparator();
    void setIconPath(const QString& path);
    void setMenuFont(const QFont& font);
    void setLanguage(const QString& language);

    QString language() const { return mLanguage; }
    QMenu* entries() { return &mMenu; }
    // Where the corner picture goes for the current size, or an empty
    // rectangle while the menu has no entries.
    QRect cornerRect() const;

signals:
    void actionChanged(QString actionName);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMenu mMenu;
    QString mLanguage { "English" };
    QHash<QAction*, QHash<QString, QString>> mTexts;
    double mIconShare = 3.0;
    double mCornerShare = 1.0;
    QIcon mCornerIcon;
    QColor mBackground { 45, 45, 45 };
    QColor mText { 166, 166, 166 };
    QColor mSelected { 66, 66, 66 };
    QColor mSeparator { 62, 62, 62 };
};
