/*
 * Draws a picture of the device and animates red dots over it at positions read from a JSON
 * layout. The constructor parses the layout into reference coordinates, and resizeEvent derives
 * the scaled copy that is painted. Each timer tick lets advanceDots choose a range of dots and
 * request a repaint; paintEvent then draws that range on an off-screen canvas and copies it to the
 * widget. mFirstDot and mEndDot carry the range between the two, and painting itself moves
 * mFirstDot forward.
 */
#include "settings/R74_PrivateWidget6.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTimerEvent>

namespace {

// A Qt resource path. When the picture cannot be loaded, paintEvent leaves it out and still draws
// the dots.
const char kPicture[] = ":/Icon/R74Device.svg";

// Fifteen rows of lamps and keys, 54 in all, each 3.4 x 3.4 on the 205 x 427
// frame: nine rows of four (the level lamps), three rows of three, a row of
// two and one of four (the keys), and three lamps at the foot.
const char kLayoutText[] =
    "{\"groups\":["
    "{\"y\":111.46,\"elements\":["
    "{\"x\":74.28,\"y\":111.46,\"width\":3.4,\"height\":3.4},"
    "{\"x\":88.45,\"y\":111.46,\"width\":3.4,\"height\":3.4},"
    "{\"x\":116.8,\"y\":111.46,\"width\":3.4,\"height\":3.4},"
    "{\"x\":130.97,\"y\":111.46,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":122.79,\"elements\":["
    "{\"x\":74.28,\"y\":122.79,\"width\":3.4,\"height\":3.4},"
    "{\"x\":88.45,\"y\":122.79,\"width\":3.4,\"height\":3.4},"
    "{\"x\":116.8,\"y\":122.79,\"width\":3.4,\"height\":3.4},"
    "{\"x\":130.97,\"y\":122.79,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":134.13,\"elements\":["
    "{\"x\":74.28,\"y\":134.13,\"width\":3.4,\"height\":3.4},"
    "{\"x\":88.45,\"y\":134.13,\"width\":3.4,\"height\":3.4},"
    "{\"x\":116.8,\"y\":134.13,\"width\":3.4,\"height\":3.4},"
    "{\"x\":130.97,\"y\":134.13,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":145.47,\"elements\":["
    "{\"x\":74.28,\"y\":145.47,\"width\":3.4,\"height\":3.4},"
    "{\"x\":88.45,\"y\":145.47,\"width\":3.4,\"height\":3.4},"
    "{\"x\":116.8,\"y\":145.47,\"width\":3.4,\"height\":3.4},"
    "{\"x\":130.97,\"y\":145.47,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":156.81,\"elements\":["
    "{\"x\":74.28,\"y\":156.81,\"width\":3.4,\"height\":3.4},"
    "{\"x\":88.45,\"y\":156.81,\"width\":3.4,\"height\":3.4},"
    "{\"x\":116.8,\"y\":156.81,\"width\":3.4,\"height\":3.4},"
    "{\"x\":130.97,\"y\":156.81,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":168.15,\"elements\":["
    "{\"x\":74.28,\"y\":168.15,\"width\":3.4,\"height\":3.4},"
    "{\"x\":88.45,\"y\":168.15,\"width\":3.4,\"height\":3.4},"
    "{\"x\":116.8,\"y\":168.15,\"width\":3.4,\"height\":3.4},"
    "{\"x\":130.97,\"y\":168.15,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":179.49,\"elements\":["
    "{\"x\":74.28,\"y\":179.49,\"width\":3.4,\"height\":3.4},"
    "{\"x\":88.45,\"y\":179.49,\"width\":3.4,\"height\":3.4},"
    "{\"x\":116.8,\"y\":179.49,\"width\":3.4,\"height\":3.4},"
    "{\"x\":130.97,\"y\":179.49,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":190.83,\"elements\":["
    "{\"x\":74.28,\"y\":190.83,\"width\":3.4,\"height\":3.4},"
    "{\"x\":88.45,\"y\":190.83,\"width\":3.4,\"height\":3.4},"
    "{\"x\":116.8,\"y\":190.83,\"width\":3.4,\"height\":3.4},"
    "{\"x\":130.97,\"y\":190.83,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":202.16,\"elements\":["
    "{\"x\":74.28,\"y\":202.16,\"width\":3.4,\"height\":3.4},"
    "{\"x\":88.45,\"y\":202.16,\"width\":3.4,\"height\":3.4},"
    "{\"x\":116.8,\"y\":202.16,\"width\":3.4,\"height\":3.4},"
    "{\"x\":130.97,\"y\":202.16,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":219.17,\"elements\":["
    "{\"x\":43.1,\"y\":219.17,\"width\":3.4,\"height\":3.4},"
    "{\"x\":82.78,\"y\":219.17,\"width\":3.4,\"height\":3.4},"
    "{\"x\":122.47,\"y\":219.17,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":227.68,\"elements\":["
    "{\"x\":43.1,\"y\":227.68,\"width\":3.4,\"height\":3.4},"
    "{\"x\":82.78,\"y\":227.68,\"width\":3.4,\"height\":3.4},"
    "{\"x\":122.47,\"y\":227.68,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":236.18,\"elements\":["
    "{\"x\":43.1,\"y\":236.18,\"width\":3.4,\"height\":3.4},"
    "{\"x\":82.78,\"y\":236.18,\"width\":3.4,\"height\":3.4},"
    "{\"x\":122.47,\"y\":236.18,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":251.77,\"elements\":["
    "{\"x\":43.1,\"y\":251.77,\"width\":3.4,\"height\":3.4},"
    "{\"x\":82.78,\"y\":251.77,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":260.27,\"elements\":["
    "{\"x\":43.1,\"y\":260.27,\"width\":3.4,\"height\":3.4},"
    "{\"x\":82.78,\"y\":260.27,\"width\":3.4,\"height\":3.4},"
    "{\"x\":122.47,\"y\":260.27,\"width\":3.4,\"height\":3.4},"
    "{\"x\":162.15,\"y\":260.27,\"width\":3.4,\"height\":3.4}"
    "]},"
    "{\"y\":402.7,\"elements\":["
    "{\"x\":52.7,\"y\":402.7,\"width\":3.4,\"height\":3.4},"
    "{\"x\":102.7,\"y\":402.7,\"width\":3.4,\"height\":3.4},"
    "{\"x\":153.7,\"y\":402.7,\"width\":3.4,\"height\":3.4}"
    "]}"
    "]}";

} // namespace

// The null generator makes nextRandom use Qt's global one.
R74_PrivateWidget6::R74_PrivateWidget6(QWidget* parent)
    : R74_PrivateWidget6(parent, defaultLayoutText(), nullptr)
{
}

// Takes the layout and the random source from the caller; a generator with a fixed seed makes the
// sequence of ranges repeatable. The generator is kept as a plain pointer and used on later ticks,
// so it must outlive the widget.
R74_PrivateWidget6::R74_PrivateWidget6(QWidget* parent, const QByteArray& layoutText, QRandomGenerator* random)
    : QWidget(parent)
    , mCanvas(kReferenceWidth, kReferenceHeight)
    , mLayoutText(layoutText)
    , mRandom(random)
{
    // The parsed rectangles stay in reference coordinates. Until resizeEvent has filled
    // mScaledElements from them, advanceDots finds too few elements and leaves at once.
    mElements = parseLayout(mLayoutText);
    resize(mReferenceWidth, mReferenceHeight);
    // The id is kept so that timerEvent can tell this timer from others. A coarse timer may
    // deviate by a few percent, which does not matter for an animation.
    mTimerId = startTimer(kTickMs, Qt::CoarseTimer);
}

QByteArray R74_PrivateWidget6::defaultLayoutText()
{
    return QByteArray(kLayoutText);
}

// Flattens the groups into one list in document order, so an index runs row by row and, in the
// default layout, from left to right. A group's own "y" is not read; each element carries its full
// position.
QList<QRectF> R74_PrivateWidget6::parseLayout(const QByteArray& text)
{
    QList<QRectF> elements;
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // Text that is not valid JSON gives an empty list, and the widget then shows no dots.
    if (document.isNull())
        return elements;
    const QJsonArray groups = document.object().value(QStringLiteral("groups")).toArray();
    for (const QJsonValue& group : groups) {
        const QJsonArray members = group.toObject().value(QStringLiteral("elements")).toArray();
        for (const QJsonValue& member : members) {
            const QJsonObject element = member.toObject();
            // A missing or non-numeric member reads as 0 and the element still takes its place in
            // the list, so the later indexes do not shift.
            elements.append(QRectF(element.value(QStringLiteral("x")).toDouble(),
                                   element.value(QStringLiteral("y")).toDouble(),
                                   element.value(QStringLiteral("width")).toDouble(),
                                   element.value(QStringLiteral("height")).toDouble()));
        }
    }
    return elements;
}

quint32 R74_PrivateWidget6::nextRandom()
{
    return (mRandom ? mRandom : QRandomGenerator::global())->generate();
}

void R74_PrivateWidget6::advanceDots()
{
    const int count = int(mScaledElements.size());
    // With one or two elements the divisor below would be 0, and with none the random remainder
    // would divide by 0 as well.
    if (count < 3)
        return;
    // Brings the start back into the first half. With 54 elements the divisor is 53 / 2 = 26, so a
    // start of 40 left by the last painting becomes 14.
    mFirstDot %= (count - 1) / 2;
    // The end is exclusive and lies between 0 and count - 1. With a start of 14 and an end of 20,
    // dots 14 to 19 are painted; an end at or before the start paints none.
    mEndDot = int(nextRandom() % quint32(count));
    update();
}

void R74_PrivateWidget6::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == mTimerId)
        advanceDots();
    else
        QWidget::timerEvent(event);
}

void R74_PrivateWidget6::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The two axes scale independently, so the dots stay on a picture that is stretched to the
    // widget. With a reference width of 205, a widget 410 wide gives a factor of 2 and moves x
    // 74.28 to 148.56.
    const qreal sx = qreal(width()) / mReferenceWidth;
    const qreal sy = qreal(height()) / mReferenceHeight;
    mScaledElements.clear();
    // Scaling starts from mElements each time, so repeated resizes do not add up rounding errors.
    for (const QRectF& element : mElements)
        mScaledElements.append(
            QRectF(element.x() * sx, element.y() * sy, element.width() * sx, element.height() * sy));
    // Keeps the canvas as large as the widget. Its stretched content does not matter, because
    // paintEvent clears it first.
    mCanvas = mCanvas.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void R74_PrivateWidget6::paintEvent(QPaintEvent*)
{
    // Without clearing, the dots of earlier ticks would remain visible wherever the picture is
    // transparent.
    mCanvas.fill(Qt::transparent);
    {
        // The braces end this painter before the canvas is used as a source below; a pixmap should
        // not be drawn while a painter is still active on it.
        QPainter canvas(&mCanvas);
        canvas.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        QSvgRenderer picture(QString::fromLatin1(kPicture));
        if (picture.isValid())
            picture.render(&canvas, QRectF(0, 0, width(), height()));
        canvas.setBrush(QBrush(Qt::red, Qt::SolidPattern));
        // The loop counts with the member itself, so after a non-empty range mFirstDot equals
        // mEndDot, and the next tick starts from there. The size test guards against a range
        // chosen before the element list changed.
        for (; mFirstDot < mEndDot && mFirstDot < mScaledElements.size(); ++mFirstDot) {
            const QRectF& dot = mScaledElements.at(mFirstDot);
            canvas.drawEllipse(dot.topLeft(), dot.width() / 2, dot.height() / 2);
        }
    }
    QPainter widget(this);
    widget.drawPixmap(rect(), mCanvas);
}
