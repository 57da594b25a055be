#pragma once

#include "app/AppSettingsObserver.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class ComboBoxS1M3;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The shared core of the settings dialog's pages: the form (a grid whose
// middle cell holds the column "verticalLayout" of equally high rows
// "widget1", "widget2" ... with equal gaps between them), white text, the
// page font fitted to the page's height at every resize, relabelling on a
// "Language" notification from a table of both languages, and the setters the
// main window treats alike on every page. Each page adds its row controls and
// places them; user actions leave as attributeChanged (page name, attribute,
// value), and no setter of a page ever emits.
class SettingsPage : public QWidget, public AppSettingsObserver
{
    Q_OBJECT

public:
    // The share of the page's height that one line of the page font may take.
    static constexpr double kFontHeightShare = 0.053;
    // A checkable text-less push button drawn as an on/off switch.
    static const char* const kSwitchStyle;

    ~SettingsPage() override;

    void setName(const QString& name);
    // Stores the font; its point size is fitted to the page at every resize.
    void setFont(const QFont& font);
    const QFont& pageFont() const { return mFont; }
    // The rows of "verticalLayout" (its spacers not counted).
    int itemCount() const;

    void settingsChanged(QString objectName, QString attribute, QString value) override;

    static bool isKnownLanguage(const QString& language);

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    // Stretches of the grid's top, middle and bottom rows.
    struct RowStretches {
        int top;
        int middle;
        int bottom;
    };

    SettingsPage(const QString& className, int rowCount, RowStretches stretches, QWidget* parent, const QString& name);

    // The row widget "widget<number>", counted from 1.
    QWidget* row(int number) const;
    // "icon<number>": a text-less label drawing :/Icon/<iconName>.svg.
    QLabel* addIcon(int number, const QString& iconName);
    // "icon<n>" and "label<n>" for every row from the first, one icon each.
    QList<QLabel*> addIconRows(const QStringList& iconNames);
    // A label that takes the page font.
    QLabel* addLabel(int number, const QString& objectName, const QString& text = QString());
    // A push button that takes the page font.
    QPushButton* addButton(int number, const QString& objectName, const QString& text = QString());
    // A checkable switch (no text, no font).
    QPushButton* addSwitch(int number, const QString& objectName);
    // A read-only list, right-aligned, that takes the page font.
    ComboBoxS1M3* addComboBox(int number, const QString& objectName);

    // One text of the page in both languages, applied through set.
    void addText(const std::function<void(const QString&)>& set, const QString& english, const QString& chinese);
    void addText(QLabel* label, const QString& english, const QString& chinese);
    void addText(QPushButton* button, const QString& english, const QString& chinese);
    // Item texts of a list, by index.
    void addItemTexts(ComboBoxS1M3* box, const QStringList& english, const QStringList& chinese);
    // Selects the item whose data is data; false (and no change) when none is.
    static bool selectData(QComboBox* box, const QString& data);

    // Sets every text of the table for "English" or "Chinese"; false (and no
    // change) for any other language.
    bool applyTexts(const QString& language);

    // The first row's margins, as every row's: m its height x 0.12, side its
    // height - 2m, gap its width x 0.02.
    struct RowMetrics {
        int height;
        int width;
        int margin;
        int side;
        int gap;
    };
    RowMetrics rowMetrics() const;
    // Places a row of icon, label and a control at the right edge: the icon
    // square at the left, the label from a gap after it up to a gap before
    // the control, the control within the row.
    void placeIconRow(int number, QWidget* control, const QRect& controlRect);
    // A list of a share of the row's width, between the margins.
    QRect listRect(double widthShare) const;
    // A control twice the row's height wide, over the full row height.
    QRect switchRect() const;
    // A control over the full row height, right-aligned, of the given width.
    QRect fullHeightRect(int width) const;

    // The height the page font is fitted to a share of: the page's own.
    virtual int fontReferenceHeight() const { return height(); }
    // Called after the font was fitted and handed to the text widgets.
    virtual void layoutRows() = 0;
    // The "Language" notification; by default the table is applied.
    virtual void languageChanged(const QString& language);

    void resizeEvent(QResizeEvent* event) override;

private:
    void fitFont();

    struct Text {
        std::function<void(const QString&)> set;
        QString english;
        QString chinese;
    };

    QVBoxLayout* mRows;
    QList<QWidget*> mRowWidgets;
    QList<QWidget*> mTextWidgets;
    QList<ComboBoxS1M3*> mComboBoxes;
    QList<Text> mTexts;
    QFont mFont;
};
