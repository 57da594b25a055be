#pragma once

#include <QFont>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

// A drop-down selector of texts grouped in submenus (the audio-source
// selector of the loopback and output strips): the button shows the current
// choice; a choice is known by its text alone.
class ToolButtonS1M1 : public QWidget
{
    Q_OBJECT

public:
    explicit ToolButtonS1M1(QWidget* parent = nullptr);

    ToolButtonS1M1& addMenu(const QString& title);
    ToolButtonS1M1& addAction(const QString& menuTitle, const QString& text);
    ToolButtonS1M1& setCurrentAction(const QString& text);
    ToolButtonS1M1& setColor(const QColor& color);
    ToolButtonS1M1& setFont(const QFont& font);

    QString currentAction() const { return mButton.text(); }
    QMenu* menu() { return &mMenu; }
    QToolButton* button() { return &mButton; }
    QString longestText() const { return mLongestText; }

signals:
    void actionChanged(QString actionName);

public slots:
    void in_mMenu_triggered(QAction* action);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QMenu* submenu(const QString& title) const;
    void relayout();

    QMenu mMenu;
    QToolButton mButton;
    QFont mFont;
    QString mLongestText;
    QString mColor { "rgb(216, 216, 216)" };
};
