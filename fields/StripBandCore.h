#pragma once

#include "fields/BandStripOps.h"
#include "fields/StripBandLayout.h"
#include "fields/StripRecord.h"
#include "strips/StripLoad.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class ButtonBoxS1M1;
class MeterSurface;
class QLabel;
class QScrollArea;
class WorkspaceObserver;

// The one core of the strip bands: one kind of strip of a mode page in a
// scrolling row (or, for the vertical origin band, a column) placed by hand
// from the band's size, a title above the row, the dark background and the
// rounded border that scrolls with the strips, and hide and show: a strip's
// "Hide" takes it out of the row and offers it in the button box, a choice in
// the box puts it back in its old place. The band knows a strip only by its
// name (BandStripOps::name); the band kinds differ only in those operations
// and in their form.
//
// The base's attributeChanged carries only the band's (name, "Visible",
// "0"/"1") to its workspace shell; the shells declare an attributeChanged of
// their own, which is what a connection by signature finds.
//
// The protected part serves the workspace shells (StripBandShell): the strip
// list they were given, the default "Visible" list, the "Visible" upkeep and
// the band's part of a workspace load.
class StripBandCore : public QWidget
{
    Q_OBJECT

public:
    enum class Form { TitledRow, Row, Column };

    ~StripBandCore() override;

    StripBandCore& setFont(const QFont& font);
    StripBandCore& setTitle(const QString& text);
    // Item width in percent of the box width, item height in percent of that.
    StripBandCore& setAdditionPercents(int widthPercent, int heightPercent);
    StripBandCore& setAdditionVisible(bool on);
    StripBandCore& setBorderVisible(bool on);
    // The strips of the row, all hidden until setVisibleList; no relayout.
    StripBandCore& setWidgetList(const QList<QWidget*>& strips);
    // Shows the named strips and sets their enable flag, hides the others
    // with the flag off and offers them in the box; nothing is emitted or
    // stored.
    StripBandCore& setVisibleList(const QStringList& names);

    Form form() const { return mForm; }
    const QFont& bandFont() const { return mFont; }
    QString title() const;
    QLabel* titleLabel() const { return mTitle; }
    QScrollArea* scrollArea() const { return mScrollArea; }
    QWidget* rowWidget() const { return mRow; }
    ButtonBoxS1M1* buttonBox() const { return mWidgetAddition; }
    const QList<StripRecord*>& records() const { return mWidgetListAll; }
    bool isAdditionVisible() const { return mAdditionVisible; }
    bool isBorderVisible() const { return mBorderVisible; }
    QColor backgroundColor() const { return mBackgroundColor; }
    QRect titleRect() const { return mTitleRect; }
    QRect scrollAreaRect() const { return mScrollAreaRect; }
    QRect borderRect() const { return mBorderRect; }
    // The border as painted now: moved left by the scroll position.
    QRect paintedBorderRect() const;
    int scrollPosition() const { return mScrollPosition; }
    QString stripName(QWidget* strip) const;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_mScrollArea_valueChanged(int value);
    void in_mWidgetListAll_attributeChanged(QString objectName, QString attribute, QString value);
    void in_mWidgetAddition_attributeChanged(QString objectName, QString attribute, QString value);

protected:
    StripBandCore(QWidget* parent, Form form, BandStripOps ops);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // A strip the band makes itself: in the row, shown.
    void addOwnStrip(QWidget* strip);

    // The workspace shell's setWidgetList: keeps the list, lets each strip
    // offer its close button when hiding is on, connects its reports to the
    // shell's in_widgetList_attributeChanged, hands it to prepareStrip, then
    // the base part.
    void bindStrips(const QList<QWidget*>& strips);
    // What a band kind gives each of its strips beside the above.
    virtual void prepareStrip(QWidget* strip);
    // What a band kind adds to its title line (titled rows): it may place its
    // own widgets there and widen the border and the minimum width in row
    // before the row is applied.
    virtual void layoutTitleLine(StripBandLayout::Row& row);
    const QList<QWidget*>& stripList() const { return mStripList; }
    void appendVisibleDefault(const QList<QWidget*>& strips);
    const QStringList& visibleDefault() const { return mVisibleDefault; }
    // The stored "Visible" list (or the list under key) follows the band's
    // "Visible" reports.
    void keepVisibleList(WorkspaceObserver& observer, const QString& objectName, const QString& attribute,
                         const QString& value, const QString& key = QStringLiteral("Visible"));
    // A group without its marker gets the marker, the band kind's own keys
    // and the default "Visible" list, in that order.
    void prepareBandGroup(WorkspaceObserver& observer, const StripLoad::Defaults& ownKeys);
    // The stored "Visible" list (every strip of the list while hiding is
    // off) becomes the row.
    void showStoredVisibleList(WorkspaceObserver& observer);

    void relayout();

private:
    StripRecord* recordNamed(const QString& name) const;
    void deleteRecords();
    void coverMeters();
    void hideStrip(const QString& name);
    void showStrip(const QString& name);
    QList<StripBandLayout::Item> layoutItems() const;
    void layoutRow();
    void layoutColumn();

    const Form mForm;
    const BandStripOps mOps;
    QFont mFont;
    QColor mBackgroundColor;
    QColor mBorderColor { 128, 128, 128 };
    QRect mTitleRect;
    QRect mScrollAreaRect;
    QRect mBorderRect;
    QLabel* mTitle = nullptr;
    QScrollArea* mScrollArea = nullptr;
    int mScrollPosition = 0;
    QWidget* mRow = nullptr;
    // Paints the row's opaque meters in one pass.
    MeterSurface* mMeterSurface = nullptr;
    QList<StripRecord*> mWidgetListAll;
    ButtonBoxS1M1* mWidgetAddition = nullptr;
    bool mBorderVisible = true;
    bool mAdditionVisible = true;
    // False until setVisibleList has laid out the records as they stand.
    bool mVisibleListApplied = false;
    QList<QWidget*> mStripList;
    QStringList mVisibleDefault;
};
