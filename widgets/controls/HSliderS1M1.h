#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRectF>
#include <QWidget>

class QLineEdit;

// The pan (balance) slider of the input strips: a painted groove with a green
// handle over a text box that shows and takes the position as "C", "L", "R"
// or "L"/"R" with the distance from the centre. The value runs from 0 to 200
// with 100 as the centre; a drag moves the handle at half the mouse speed.
class HSliderS1M1 : public QWidget
{
    Q_OBJECT

public:
    explicit HSliderS1M1(QWidget* parent = nullptr);
    ~HSliderS1M1() override;

    // Clamps to the range; an unchanged value does nothing at all.
    HSliderS1M1& setValue(float value, bool emitSignal);
    // Takes effect at the next resize.
    HSliderS1M1& setFont(const QFont& font);
    float value() const { return mValue; }

    // The text the box shows for value.
    QString textOf(float value) const;

signals:
    void valueChanged(float value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void in_mLineEdit_editingFinished();

private:
    float centre() const { return (mMinimum + mMaximum) / 2; }
    float clamped(float value) const;
    void placeHandle();
    // The value under a position scaled by the drag divisor.
    float valueAt(int scaledX) const;
    void rewriteText();

    QRectF mGroove;
    QRectF mHandle;
    QRectF mTextRect;
    bool mDragging = false;
    float mValue = 100;
    float mDefault = 100;
    QFont mFont;
    float mMinimum = 0;
    float mMaximum = 200;
    float mHandleWidth = 4;
    int mDragDivisor = 2;
    QColor mBackgroundColour { 60, 60, 60 };
    QColor mGrooveColour { 102, 102, 102 };
    QColor mHandleColour { 67, 207, 124 };
    QColor mTextColour { 67, 207, 124 };
    QPoint mDragOrigin;
    QPoint mPressPosition;
    QLineEdit* mLineEdit;
};
