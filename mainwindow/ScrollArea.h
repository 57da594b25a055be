#pragma once

#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>

// A settings page in a scroll area of the settings dialog: the page is as
// high as the area, and grows by 0.15 of that height for every row above
// six, so that a page of many rows scrolls instead of squeezing its rows.
// The vertical scroll bar is styled in proportion to the area's width.
// The area is made empty and takes its page later (setPage): a built page
// moves into a styled tree once, after the area has joined it, since each
// move re-resolves the page's style sheets.
template <typename T>
class ScrollArea : public QScrollArea
{
public:
    static constexpr int kRowsWithoutGrowth = 6;
    static constexpr double kGrowthPerRow = 0.15;

    explicit ScrollArea(QWidget* parent = nullptr)
        : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    }

    void setPage(T* page)
    {
        mPage = page;
        setWidget(page);
    }

    T* page() const { return mPage; }

    static int pageHeight(int areaHeight, int rows)
    {
        if (rows <= kRowsWithoutGrowth)
            return areaHeight;
        return int(areaHeight + areaHeight * kGrowthPerRow * (rows - kRowsWithoutGrowth));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        const int w = int(width() / 100.0 * 3);
        const QString handle = QStringLiteral(
            "QScrollBar::handle:vertical {   background: #444444;   min-height: 20px;   border-radius: %1px;}"
            "QScrollBar::handle:vertical:hover {   background: rgb(224, 224, 224);}"
            "QScrollBar::handle:vertical:pressed {   background: rgb(224, 224, 224);}")
                                   .arg(QString::number(w * 0.2));
        const QString bar = QStringLiteral(
            "QScrollBar:vertical {   background: transparent;   width: %1px;   border-radius: %2px;"
            "   margin-top: %4px;   margin-bottom: %4px;   margin-left: 0px;   margin-right: %3px;}"
            "QScrollBar::add-line:vertical {   border: none;}QScrollBar::sub-line:vertical {   border: none;}"
            "QScrollBar::add-page:vertical {   background: none;}QScrollBar::sub-page:vertical {   background: none;}")
                                .arg(QString::number(w * 0.7), QString::number(w * 0.2), QString::number(w * 0.25),
                                    QString::number(w * 0.5));
        verticalScrollBar()->setStyleSheet(handle + bar);
        if (mPage)
            mPage->setFixedHeight(pageHeight(height(), mPage->itemCount()));
    }

private:
    T* mPage = nullptr;
};
