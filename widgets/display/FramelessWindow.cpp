/*
 * Builds the dialog's widgets and sheets, and turns hover and mouse events into moves and resizes.
 * A hover move without a press finds the edges under the pointer, and a left press then fixes the
 * starting point, the starting geometry and whether this is a resize. Later hover moves are
 * measured from that start until a release ends the drag. Resizes and shows lay out the title bar
 * by hand, which also sets the corner radius that the window's sheet and the shadow share.
 */
#include "widgets/display/FramelessWindow.h"

#include "app/GlobalFont.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHash>
#include <QHoverEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPushButton* makeTitleButton(QWidget* parent, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // updateTitleBar takes the button's proportions from this minimum size, so 1 by 1 gives a
    // square button. The height must stay above 0 to be used as the divisor there.
    button->setMinimumSize(1, 1);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return button;
}

// Takes the sum of the Edge bits. Left and top (1 + 4 = 5) or right and bottom (2 + 8 = 10) lie on
// one diagonal, 6 and 9 on the other. No edge, or opposite edges together in a very small window,
// give the arrow.
Qt::CursorShape cursorForEdges(int edges)
{
    switch (edges) {
    case 1:
    case 2:
        return Qt::SizeHorCursor;
    case 4:
    case 8:
        return Qt::SizeVerCursor;
    case 5:
    case 10:
        return Qt::SizeFDiagCursor;
    case 6:
    case 9:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

FramelessWindow::FramelessWindow(QWidget* parent, int titleBarMode)
    : QDialog(parent)
    , mTitleBarMode(titleBarMode)
{
    buildTree();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Dragging, resizing and the edge cursors all run on HoverMove in event(), which Qt does not
    // send without this attribute.
    setAttribute(Qt::WA_Hover);
    // Matches the initial mWindowButtons, which holds Close alone.
    mMinimizeButton->hide();
    connect(mMinimizeButton, &QPushButton::clicked, this, [this] {
        showMinimized();
        emit buttonClicked(Minimize);
    });
    connect(mCloseButton, &QPushButton::clicked, this, [this] {
        // done() emits signals, and a slot connected to them may delete the window. The guarded
        // pointer is null then, and nothing more is emitted from the deleted object.
        QPointer<FramelessWindow> self(this);
        done(mCloseResult);
        if (self)
            emit buttonClicked(Close);
    });
    updateStyle();
    applyTitleBarMode();
}

FramelessWindow::~FramelessWindow() = default;

void FramelessWindow::buildTree()
{
    mOuterLayout = new QVBoxLayout(this);
    mContentFrame = new QFrame(this);
    mContentFrame->setObjectName("contentWidget");
    mOuterLayout->addWidget(mContentFrame);
    mFrameLayout = new QVBoxLayout(mContentFrame);
    mFrameLayout->setContentsMargins(0, 0, 0, 0);
    mFrameLayout->setSpacing(0);
    mContentLayout = new QVBoxLayout;
    mContentLayout->setContentsMargins(0, 0, 0, 0);
    mContentLayout->setSpacing(0);
    mTitleBar = new QWidget(mContentFrame);
    mTitleLabel = new QLabel(mTitleBar);
    mTitleLabel->setAlignment(Qt::AlignCenter);
    mMinimizeButton = makeTitleButton(mTitleBar, "minimizeButton");
    mCloseButton = makeTitleButton(mTitleBar, "closeButton");
    // The order matters: setStretch addresses the title bar as item 0 and the content as item 1.
    // With the initial stretches of 1 and 10 the bar gets about an eleventh of the frame's height.
    mFrameLayout->addWidget(mTitleBar, mTitleStretch);
    mFrameLayout->addLayout(mContentLayout, mContentStretch);
    mContentFrame->installEventFilter(this);
}

// The layout makes the widget a child of the content frame, so the window owns it from here on.
// The one it replaces goes through deleteLater, so it may still be running one of its own slots
// during this call. Null leaves the present content in place.
void FramelessWindow::setContentWidget(QWidget* widget)
{
    if (!widget || widget == mContentWidget)
        return;
    if (mContentWidget) {
        mContentLayout->removeWidget(mContentWidget);
        mContentWidget->deleteLater();
    }
    mContentWidget = widget;
    mContentLayout->addWidget(widget);
}

void FramelessWindow::setStretch(int titleStretch, int contentStretch)
{
    mTitleStretch = titleStretch;
    mContentStretch = contentStretch;
    mFrameLayout->setStretch(0, titleStretch);
    mFrameLayout->setStretch(1, contentStretch);
}

void FramelessWindow::setAspectRatioLocked(bool locked)
{
    mAspectRatioLocked = locked;
    // Locked, the window resizes by its bottom right corner alone (2 + 8 = 10), where the top left
    // corner stays still and resizeWindow can work out the width from the height. 0 puts no limit
    // on the edges.
    mAllowedEdges = locked ? (RightEdge | BottomEdge) : 0;
}

void FramelessWindow::setShadowWidth(int width)
{
    mShadowWidth = width;
    // The zone is measured from the window's outer edge, across the shadow, so it reaches 10
    // pixels into the frame: a shadow of 20 gives a zone of 30.
    mResizeZone = width + 10;
    mOuterLayout->setContentsMargins(width, width, width, width);
    update();
}

void FramelessWindow::setTitleBarColor(const QColor& color)
{
    mTitleBarColor = color;
    updateStyle();
}

void FramelessWindow::setTitleColor(const QColor& color)
{
    mTitleColor = color;
    updateStyle();
}

void FramelessWindow::setWindowButtons(int mask)
{
    mWindowButtons = mask;
    // The mask is an OR of WindowButtonType values. A hidden button takes no room in
    // updateTitleBar, so the title grows into its place.
    mMinimizeButton->setVisible(mask & Minimize);
    mCloseButton->setVisible(mask & Close);
    updateTitleBar();
}

void FramelessWindow::setTitleBarMode(int mode)
{
    if (mode == mTitleBarMode)
        return;
    mTitleBarMode = mode;
    applyTitleBarMode();
    update();
}

// Mode 1 hides the title bar and goes without the frame's border and the
// window's rounded sheet; mode 0 has all three (updateTitleBar gives the
// rounded sheet), as a window made in it has. Only what differs is set: each
// sheet set styles the widget again.
void FramelessWindow::applyTitleBarMode()
{
    const bool titled = mTitleBarMode != 1;
    if (mTitleBar->isHidden() == titled)
        mTitleBar->setVisible(titled);
    const QString border = titled ? QStringLiteral("QFrame#contentWidget{border:1px solid rgb(70,70,70);}") : QString();
    if (mContentFrame->styleSheet() != border)
        mContentFrame->setStyleSheet(border);
    if (!titled) {
        const QString transparent = QStringLiteral("QWidget{background:transparent;}");
        if (styleSheet() != transparent)
            setStyleSheet(transparent);
    } else if (isVisible()) {
        // The title bar's height, which the rounded sheet and the buttons
        // follow, comes from the frame's layout.
        mFrameLayout->activate();
        updateTitleBar();
    }
}

// One move with the dialog's flags: the one-argument form would make it a
// child widget first and a window again after, re-resolving its styles twice.
void FramelessWindow::setParent(QWidget* parent)
{
    QDialog::setParent(parent, Qt::Dialog | Qt::FramelessWindowHint);
}

void FramelessWindow::moveWindow(const QPointF& delta)
{
    // The area is held by a QPointer: once it is deleted, this test drops out and the window moves
    // from anywhere again.
    if (mDragArea) {
        const QPoint pointer = (mPressPosition + delta).toPoint();
        if (!mDragArea->rect().contains(mDragArea->mapFromGlobal(pointer)))
            return;
    }
    // The delta counts from the press, not from the last move, so it is added to the geometry
    // stored at the press. Rounding then never adds up over a long drag. A window pressed at (100,
    // 100) with a delta of (30, -5) goes to (130, 95).
    const QPointF target = QPointF(mPressGeometry.topLeft()) + delta;
    move(qRound(target.x()), qRound(target.y()));
}

void FramelessWindow::paintBackground(const QString& svgPath)
{
    // The application owns the renderers.
    static QHash<QString, QPointer<QSvgRenderer>> renderers;
    // Null for a path not met before, and the renderer is loaded then. The table is static, so
    // windows with the same picture share one renderer.
    QPointer<QSvgRenderer>& renderer = renderers[svgPath];
    if (!renderer)
        renderer = new QSvgRenderer(svgPath, QCoreApplication::instance());
    if (!renderer->isValid())
        return;
    QPainter painter(this);
    paintShadow(painter);
    const int inset = shadowWidth();
    renderer->render(&painter, QRectF(rect().adjusted(inset, inset, -inset, -inset)));
}

bool FramelessWindow::event(QEvent* event)
{
    if (event->type() == QEvent::HoverMove) {
        const auto* hover = static_cast<QHoverEvent*>(event);
        // The edges are looked up only while nothing is pressed. During a drag they stay as the
        // press found them, even when the pointer leaves the zone.
        if (!mPressed) {
            updateCursorShape(hover->position());
        } else {
            const QPointF delta = hover->globalPosition() - mPressPosition;
            if (mResizing)
                resizeWindow(delta);
            else if (mMovable)
                moveWindow(delta);
        }
    }
    return QDialog::event(event);
}

void FramelessWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mPressed = true;
        mPressPosition = event->globalPosition();
        mPressGeometry = geometry();
        // Decided once for the whole drag: a press on an edge of a resizable window resizes, any
        // other press moves.
        mResizing = mHoverEdges != 0 && mResizable;
    }
    QWidget::mousePressEvent(event);
}

void FramelessWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // A release of any button ends the drag. The next hover move finds the edges and the cursor
    // again.
    mPressed = false;
    mResizing = false;
    mHoverEdges = 0;
    unsetCursor();
    QWidget::mouseReleaseEvent(event);
}

void FramelessWindow::resizeEvent(QResizeEvent*)
{
    updateTitleBar();
}

void FramelessWindow::showEvent(QShowEvent*)
{
    updateTitleBar();
}

void FramelessWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintShadow(painter);
}

// The shadow is a picture drawn around the content frame, not an effect on
// it: an effect would render and blur the whole frame again for every
// repaint of any of its children (each frame of a meter).
void FramelessWindow::paintShadow(QPainter& painter)
{
    if (!mShadowEnabled || mShadowWidth <= 0)
        return;
    // The window's sheet rounds the frame's corners while the title bar shows.
    const int cornerRadius = mTitleBarMode == 0 ? mCornerRadius : 0;
    // The blur radius equals the margin the outer layout leaves around the frame. The shadow
    // picture is rendered again when any of these values differs from the last paint.
    const DropShadowPicture::Look look { mShadowWidth, mShadowColor, QPoint(mShadowOffsetX, mShadowOffsetY),
                                         cornerRadius };
    mShadowPicture.paint(painter, rect(), mContentFrame->geometry(), look);
}

// Adjacent edges add up to a corner. In a window of 400 by 300 with a zone of 30, the point (5,
// 295) is left of 30 and below 270, which gives 1 + 8 = 9, the bottom left corner.
int FramelessWindow::edgesAt(const QPointF& pos) const
{
    const double zone = mResizeZone;
    int edges = 0;
    if (pos.x() < zone)
        edges |= LeftEdge;
    if (pos.x() > width() - zone)
        edges |= RightEdge;
    if (pos.y() < zone)
        edges |= TopEdge;
    if (pos.y() > height() - zone)
        edges |= BottomEdge;
    // The whole set has to match: with 10 allowed, the right edge alone (2) counts as no edge.
    if (mAllowedEdges != 0 && edges != mAllowedEdges)
        edges = 0;
    return edges;
}

void FramelessWindow::updateCursorShape(const QPointF& pos)
{
    if (!mResizable)
        return;
    mHoverEdges = edgesAt(pos);
    setCursor(cursorForEdges(mHoverEdges));
}

void FramelessWindow::resizeWindow(const QPointF& delta)
{
    QRect r = mPressGeometry;
    if (mHoverEdges & LeftEdge) {
        // Stops the left edge where the width reaches its minimum, so the right edge never gets
        // pushed along. QRect::right() is left + width - 1, hence the + 1: with right at 499 and a
        // minimum of 200, left goes no further than 300.
        const int left = std::min(r.right() - minimumWidth() + 1, int(r.left() + delta.x()));
        r.setLeft(left);
        move(left, r.y());
    }
    if (mHoverEdges & RightEdge)
        r.setRight(int(r.right() + delta.x()));
    if (mHoverEdges & TopEdge) {
        const int top = std::min(r.bottom() - minimumHeight() + 1, int(r.top() + delta.y()));
        r.setTop(top);
        // r.x() already holds the new left edge when the top left corner is dragged, so this move
        // keeps the one made above.
        move(r.x(), top);
    }
    if (mHoverEdges & BottomEdge)
        r.setBottom(int(r.bottom() + delta.y()));
    // Left and top were limited above; this catches the right and bottom edges, which may be
    // dragged past the minimum.
    if (r.width() < minimumWidth())
        r.setWidth(minimumWidth());
    if (r.height() < minimumHeight())
        r.setHeight(minimumHeight());
    // The height leads and the width follows in the ratio of the minimum size: with a minimum of
    // 320 by 240, a height of 480 gives 480 * 320 / 240 = 640. A minimum height of 0 has no ratio
    // to keep and would divide by zero.
    if (mAspectRatioLocked && mAllowedEdges != 0 && minimumHeight() > 0)
        r.setWidth(r.height() * minimumWidth() / minimumHeight());
    resize(r.size());
}

// Places buttons from the right edge inwards. For a bar of 600 by 40 with square buttons, the
// button height is 36 and the gap 4, so close stands at x = 560 and minimize at 520.
void FramelessWindow::updateTitleBar()
{
    if (!mTitleBar || !mTitleLabel)
        return;
    const int h = mTitleBar->height();
    const int w = mTitleBar->width();
    const int buttonHeight = int(h * 0.9);
    const int gap = int(h * 0.1);
    const int buttonWidth = mCloseButton->minimumHeight() > 0
        ? mCloseButton->minimumWidth() * buttonHeight / mCloseButton->minimumHeight()
        : buttonHeight;
    const int y = (h - buttonHeight) / 2;
    int x = w;
    if ((mWindowButtons & Close) && !mCloseButton->isHidden()) {
        x = w - buttonWidth - gap;
        mCloseButton->setGeometry(x, y, buttonWidth, buttonHeight);
    }
    if ((mWindowButtons & Minimize) && !mMinimizeButton->isHidden()) {
        x -= gap + buttonWidth;
        mMinimizeButton->setGeometry(x, y, buttonWidth, buttonHeight);
    }
    const int used = w - x;
    // The room the buttons take on the right is left free on the left too, so the title is centred
    // on the whole bar: 80 used of 600 leaves a label of 440 starting at 80.
    mTitleLabel->setGeometry(used, 0, w - 2 * used, h);
    if (mTitleLabel->height() > 0) {
        QFont font = mTitleLabel->font();
        font.setPixelSize(GlobalFont::instance().getSuitablePixelSize(font, mTitleLabel->height()) * 90 / 100);
        mTitleLabel->setFont(font);
    }
    mCornerRadius = int(h * 0.2);
    if (mTitleBarMode == 0) {
        const QString style = QString("QWidget{background:%1;border-radius:%2px;}")
                                  .arg(mWindowColor.name())
                                  .arg(mCornerRadius);
        // Each resize comes through here, but the text changes only with the colour or the radius,
        // so a resize that keeps both styles nothing again.
        if (styleSheet() != style)
            setStyleSheet(style);
    }
}

void FramelessWindow::updateStyle()
{
    // This sheet also reaches the children, so the buttons, the bar and the label get sheets of
    // their own, which take precedence over it. In mode 0 updateTitleBar later replaces it with
    // the rounded one.
    setStyleSheet("QWidget{background:transparent;}");
    mMinimizeButton->setStyleSheet(
        "QPushButton { border: none; background: transparent; image: url(:/Icon/min.svg); }");
    mCloseButton->setStyleSheet(
        "QPushButton { border: none; background: transparent; image: url(:/Icon/close.svg); }");
    mTitleBar->setStyleSheet(
        QString("background: %1; color: %2;").arg(mTitleBarColor.name(), mTitleColor.name()));
    mTitleLabel->setFont(mTitleFont);
    mTitleLabel->setStyleSheet(QString("background:transparent; color: %1;").arg(mTitleColor.name()));
    // Gives the layout its margin also in a window on which setShadowWidth is never called.
    mOuterLayout->setContentsMargins(mShadowWidth, mShadowWidth, mShadowWidth, mShadowWidth);
}
