/*
 * Each tick of the spinner advances the angle and puts a newly turned copy of the scaled picture
 * into the label. The turn starts from the unturned picture every time, so smoothing losses do not
 * build up.
 */
#include "widgets/display/GIFViewer.h"

#include "widgets/display/PictureCache.h"

#include <QGridLayout>
#include <QLabel>
#include <QTransform>

namespace {

constexpr int kSpinning = 0;
constexpr int kCounting = 1;

} // namespace

GIFViewer::GIFViewer(QWidget* parent, int mode, const QStringList& images)
    : QWidget(parent)
    , mLabelMovie(new QLabel(this))
    , mMode(mode)
    , mImages(images)
{
    setObjectName("GIFViewer");
    resize(300, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    mLabelMovie->setObjectName("labelMovie");
    mLabelMovie->setLineWidth(0);
    mLabelMovie->setAlignment(Qt::AlignCenter);
    mLabelMovie->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(mLabelMovie, 0, 0);
    connect(&mTimer, &QTimer::timeout, this, &GIFViewer::in_mTimer_timeout);
}

void GIFViewer::setImages(const QStringList& images)
{
    mImages = images;
    mScaled = QPixmap();
    // An invalid size never equals the label's, so the next tick scales the new first picture.
    mScaledRoom = QSize();
}

// Made once for each size of the label, also where it comes out empty (no
// room, or a picture that cannot be read): not decoded again at every tick.
const QPixmap& GIFViewer::scaledPicture()
{
    const QSize room = mLabelMovie->size();
    if (mScaledRoom != room) {
        mScaled = PictureCache::instance().picture(mImages.first()).scaled(room, Qt::KeepAspectRatio,
            Qt::SmoothTransformation);
        mScaledRoom = room;
    }
    return mScaled;
}

void GIFViewer::start()
{
    // In the counting mode neither this nor showEvent starts the timer.
    if (mMode != kSpinning)
        return;
    mStarted = true;
    mTimer.setInterval(20);
    // A hidden viewer only remembers the start, and showEvent sets the timer going.
    if (isVisible())
        mTimer.start();
}

void GIFViewer::in_mTimer_timeout()
{
    if (mMode == kCounting) {
        ++mAngle;
        return;
    }
    if (mMode != kSpinning)
        return;
    mAngle += 10;
    if (mImages.isEmpty()) {
        mLabelMovie->clear();
        return;
    }
    const QPixmap& scaled = scaledPicture();
    QTransform turn;
    turn.translate(scaled.width() / 2.0, scaled.height() / 2.0);
    turn.rotate(mAngle, Qt::ZAxis);
    turn.translate(-scaled.width() / 2.0, -scaled.height() / 2.0);
    // The turned copy grows to hold its corners: 100 by 100 at 50 degrees becomes about 141 wide.
    // The label's centre alignment keeps the middle still.
    mLabelMovie->setPixmap(scaled.transformed(turn, Qt::SmoothTransformation));
}

void GIFViewer::resizeEvent(QResizeEvent*)
{
    // Fixed, so that the changing size of the turned copies cannot resize the label.
    mLabelMovie->setFixedSize(size());
}

void GIFViewer::showEvent(QShowEvent*)
{
    if (mStarted)
        mTimer.start();
}

void GIFViewer::hideEvent(QHideEvent*)
{
    mTimer.stop();
}
