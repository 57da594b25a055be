#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

class QRandomGenerator;

// The picture of the R74 with a run of small red dots over its level lamps
// and keys: every 50 ms a new run from the first dot to a random end dot.
// The lamp places come from a layout in JSON text on a 205 x 427 frame and
// follow the widget's size. The timer runs from construction to destruction,
// shown or not. No page places it; it can be made by its meta type.
class R74_PrivateWidget6 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kReferenceWidth = 205;
    static constexpr int kReferenceHeight = 427;
    static constexpr int kTickMs = 50;

    Q_INVOKABLE explicit R74_PrivateWidget6(QWidget* parent = nullptr);
    // With another layout text and a generator of the caller's (not owned;
    // null means the process-wide one).
    R74_PrivateWidget6(QWidget* parent, const QByteArray& layoutText, QRandomGenerator* random);

    // The layout the picture carries.
    static QByteArray defaultLayoutText();
    // The element rectangles of a layout text, in its order; empty when the
    // text is not a valid JSON document.
    static QList<QRectF> parseLayout(const QByteArray& text);

    const QList<QRectF>& elements() const { return mElements; }
    const QList<QRectF>& scaledElements() const { return mScaledElements; }
    int firstDot() const { return mFirstDot; }
    int endDot() const { return mEndDot; }

    // One tick: a new run of dots, then a repaint; nothing with fewer than
    // three placed elements.
    void advanceDots();

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    quint32 nextRandom();

    int mReferenceWidth = kReferenceWidth;
    int mReferenceHeight = kReferenceHeight;
    QList<QRectF> mElements;
    QList<QRectF> mScaledElements;
    QPixmap mCanvas;
    int mFirstDot = 0;
    int mEndDot = 0;
    QByteArray mLayoutText;
    QRandomGenerator* mRandom = nullptr;
    int mTimerId = 0;
};

Q_DECLARE_METATYPE(R74_PrivateWidget6*)
