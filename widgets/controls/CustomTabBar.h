#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QPushButton;

// A row of checkable tab buttons that share the bar's width by fixed ratios
// (gap, width, gap, width ..., then a right margin) rather than by their
// texts; exactly one is checked once a tab exists, and the font follows the
// bar's height.
class CustomTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit CustomTabBar(QWidget* parent = nullptr);
    ~CustomTabBar() override;

    void addTab(const QString& title);
    void setCurrentIndex(int index);
    void setWidthRatios(const QList<int>& ratios);

    int count() const { return int(mButtons.size()); }
    QPushButton* tabButton(int index) const { return mButtons.value(index); }

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateLayout();
    static int textHeight(const QPushButton* button);

    QList<QPushButton*> mButtons;
    QButtonGroup* mButtonGroup;
    QList<int> mRatios;
};
