#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QMenu;
class QToolButton;

// A captioned column of text buttons (the preset and configuration menus of
// the mode pages): plain commands, checkable options, or openers of a pop-up
// list of sub-entries. Every choice leaves as (menu name, button name, value).
class MenuS1M1 : public QWidget
{
    Q_OBJECT

public:
    struct MenuItem {
        QString text;
        QString name;
        // Checkable for a button, enabled for a sub-entry.
        bool flag = false;
    };

    explicit MenuS1M1(QWidget* parent = nullptr, const QString& title = QString());

    MenuS1M1& addButton(const MenuItem& item, const QList<MenuItem>& subItems = {});
    MenuS1M1& setItemChecked(const QString& name, bool checked);
    MenuS1M1& setItemText(const QString& name, const QString& text);
    MenuS1M1& setTitle(const QString& title);
    MenuS1M1& setExclusive(bool exclusive);
    MenuS1M1& setFontRatio(double ratio);
    MenuS1M1& setHeightPercents(int titlePercent, int buttonsPercent);
    MenuS1M1& setPopupSide(int side);

    QToolButton* button(const QString& name) const { return mButtonsByName.value(name); }
    // The pop-up list of a button, or null.
    static QMenu* popupOf(const QToolButton* button);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onButtonClicked(QToolButton* button, bool checked);
    void openPopup(QToolButton* button, QMenu* menu);

    QLabel* mCaption;
    QHash<QString, QToolButton*> mButtonsByName;
    QList<QToolButton*> mButtons;
    int mPopupSide = 0;
    QList<QWidget*> mSeparators;
    int mTitlePercent = 25;
    int mButtonsPercent = 75;
    QColor mCaptionBackground { 45, 45, 45 };
    QColor mCaptionText { 161, 161, 161 };
    QColor mBackground { 22, 22, 22 };
    QColor mButtonText { 161, 161, 161 };
    QButtonGroup* mButtonGroup;
    double mFontRatio = 0.6;
};
