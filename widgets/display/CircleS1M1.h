#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class QPainter;

// The round step indicator of the automatic-gain dialog: seconds with the
// word "Second" while idle (0) or counting down (1, with a green arc growing
// clockwise from twelve o'clock), a tick when done (2), "Error" on failure (3).
class CircleS1M1 : public QWidget
{
    Q_OBJECT

public:
    explicit CircleS1M1(QWidget* parent = nullptr);

    CircleS1M1& setState(int state);
    CircleS1M1& setValue(float value);
    int state() const { return mState; }
    float value() const { return mValue; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawSeconds(QPainter& painter, const QRectF& inner, double unit);

    int mState = 0;
    QColor mOuterIdle { 42, 42, 42 };
    QColor mOuterDone { 67, 207, 124 };
    QColor mOuterError { 255, 87, 51 };
    QColor mInnerIdle { 31, 31, 31 };
    QColor mInnerRunning { 31, 31, 31 };
    QColor mInnerDone { "#24362b" };
    QColor mInnerError { "#3c2622" };
    QColor mText { 255, 255, 255 };
    float mValue = 0;
    float mTotal = 15.0f;
    QFont mFont;
};
