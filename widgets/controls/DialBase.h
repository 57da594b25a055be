#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

// The core shared by the rotary knobs: value, default and bounds, the
// 270-degree scale from the lower left clockwise over the top to the lower
// right, and the input plumbing (vertical drag in steps of 5 pixels, one wheel
// notch per 120 units, arrow keys, double-click back to the default). The
// knobs differ in their value model, which they supply through the hooks
// below, and in their look, which is one of three.
//
// valueChanged is emitted for user input only; nothing a setter does emits.
class DialBase : public QWidget
{
    Q_OBJECT
    // What the knob shows, for whoever reads the widget from outside.
    Q_PROPERTY(QString valueText READ valueText)

public:
    enum class Look {
        Disc,       // filled square, disc with border, value arc, pointer, text
        Ring,       // grey track, filled face, value arc, pointer, text
        RingImages  // the ring images of the resource tree, pointer, text
    };

    float value() const { return mValue; }
    float defaultValue() const { return mDefault; }
    float minimum() const { return mMinimum; }
    float maximum() const { return mMaximum; }
    QRect knobRect() const { return mKnobRect; }
    // The value's place on the scale, 0 (minimum) to 270 (maximum) degrees;
    // 0 when the range has no span.
    virtual float scaleAngle() const;
    // The text drawn in the knob.
    virtual QString valueText() const = 0;

signals:
    void valueChanged(float value);

protected:
    DialBase(Look look, QWidget* parent);

    // Value model: a drag of `steps` steps from the press (up is positive),
    // a wheel turn of `notches`, one arrow key (+1 Up/Right, -1 Down/Left).
    virtual void dragBy(int steps) = 0;
    virtual void turnBy(int notches) = 0;
    virtual void stepBy(int direction) = 0;
    // Double-click inside the knob: back to the default, emitting if it moved.
    virtual void restoreDefault();
    virtual void paintKnob(QPainter& painter);

    // Takes candidate as the value and emits when it differs; true if it did.
    bool changeValue(float candidate);
    float clampToRange(float value) const;
    bool isInRange(float value) const;
    // A step accepted by the step setters: 0 < step <= maximum - minimum.
    bool isValidStep(float step) const;
    // The knob's own setters: a value or default outside the range is ignored;
    // a reversed range is ignored, and a default outside the new range becomes
    // the minimum (the value itself is left as it is).
    void assignValue(float value);
    void assignDefault(float value);
    void assignRange(float minimum, float maximum);
    void assignFont(const QFont& font);
    // Start and end angles of the coloured arc: from the start of the scale,
    // or from the top centre when arc from centre is on.
    float arcStart() const;
    float arcSpan() const;
    // "-∞" in place of a text whose number is the minimum, when asked for.
    QString withMinusInfinity(const QString& text) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    const Look mLook;
    bool mDragging = false;
    float mDragStartValue = 0.0f;
    QPointF mPressPosition;
    bool mArcFromCenter = false;
    bool mShowArc = true;
    bool mShowText = true;
    bool mShowMinusInfinity = false;
    float mValue = 25.0f;
    float mDefault = 25.0f;
    float mMinimum = 0.0f;
    float mMaximum = 50.0f;
    int mPixelsPerStep = 5;
    QRect mKnobRect;
    QFont mFont;
    int mPenWidth = 1;
    QColor mBackgroundColor { 22, 22, 22 };
    QColor mBorderColor { 46, 46, 46 };
    QColor mArcColor { 67, 207, 124 };
    QColor mPointerColor { 67, 207, 124 };
    QColor mTextColor { 67, 207, 124 };
};
