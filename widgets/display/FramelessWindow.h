#pragma once

#include "widgets/display/DropShadowPicture.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QRect>

class QFrame;
class QLabel;
class QPainter;
class QPushButton;
class QVBoxLayout;

// A top-level dialog without a system frame that draws its own: a drop shadow
// around a bordered frame holding a title bar over one content widget. It can
// be dragged by any area that does not take the press itself, resized from
// its edges and corners, and locked to the aspect ratio of its minimum size.
class FramelessWindow : public QDialog
{
    Q_OBJECT

public:
    enum WindowButtonType {
        Minimize = 1,
        Close = 2,
    };
    Q_ENUM(WindowButtonType)

    enum Edge {
        LeftEdge = 1,
        RightEdge = 2,
        TopEdge = 4,
        BottomEdge = 8,
    };

    // A window without a title bar (mode 1) says so here: its frame then
    // never gets the border sheet that mode goes without. setTitleBarMode
    // later gives the window the look of one made in the new mode.
    explicit FramelessWindow(QWidget* parent = nullptr, int titleBarMode = 0);
    ~FramelessWindow() override;

    void setContentWidget(QWidget* widget);
    QWidget* contentWidget() const { return mContentWidget; }
    void setCloseResult(int result) { mCloseResult = result; }
    int closeResult() const { return mCloseResult; }
    void setStretch(int titleStretch, int contentStretch);
    void setMovable(bool movable) { mMovable = movable; }
    // With an area (a dialog's own top bar), the window moves only while the
    // pointer is over it; without one, from anywhere.
    void setDragArea(QWidget* area) { mDragArea = area; }
    bool isMovable() const { return mMovable; }
    void setResizable(bool resizable) { mResizable = resizable; }
    bool isResizable() const { return mResizable; }
    void setAspectRatioLocked(bool locked);
    void setShadowWidth(int width);
    int shadowWidth() const { return mShadowWidth; }
    void setTitleBarColor(const QColor& color);
    void setTitleColor(const QColor& color);
    void setWindowButtons(int mask);
    void setTitleBarMode(int mode);
    int titleBarMode() const { return mTitleBarMode; }
    void setParent(QWidget* parent);

    virtual void moveWindow(const QPointF& delta);

signals:
    void buttonClicked(FramelessWindow::WindowButtonType button);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void updateTitleBar();
    void updateStyle();
    // Paints the shadow and the SVG picture at svgPath over the window inside
    // it; no picture when it is not valid. Each picture is read once and kept
    // for the life of the application.
    void paintBackground(const QString& svgPath);

    QWidget* titleBar() const { return mTitleBar; }
    QLabel* titleLabel() const { return mTitleLabel; }
    QFrame* contentFrame() const { return mContentFrame; }
    QColor windowBackgroundColor() const { return mWindowColor; }
    // Where the current press started, in global coordinates.
    QPointF pressPosition() const { return mPressPosition; }
    void setWindowBackgroundColor(const QColor& color) { mWindowColor = color; }

private:
    void buildTree();
    void applyTitleBarMode();
    void updateCursorShape(const QPointF& pos);
    void resizeWindow(const QPointF& delta);
    int edgesAt(const QPointF& pos) const;
    void paintShadow(QPainter& painter);

    int mTitleBarMode = 0;
    QColor mTitleColor { 161, 161, 161 };
    QColor mTitleBarColor { 31, 31, 31 };
    QColor mWindowColor { 31, 31, 31 };
    QFont mTitleFont;
    int mShadowWidth = 20;
    int mShadowOffsetX = 0;
    int mShadowOffsetY = 0;
    QColor mShadowColor { 31, 31, 31, 255 };
    bool mShadowEnabled = true;
    bool mMovable = true;
    bool mResizable = true;
    bool mAspectRatioLocked = false;
    int mWindowButtons = Close;
    int mTitleStretch = 1;
    int mContentStretch = 10;
    int mCloseResult = 0;
    int mCornerRadius = 0;

    QVBoxLayout* mOuterLayout = nullptr;
    QFrame* mContentFrame = nullptr;
    QVBoxLayout* mFrameLayout = nullptr;
    QWidget* mContentWidget = nullptr;
    QVBoxLayout* mContentLayout = nullptr;
    DropShadowPicture mShadowPicture;
    QWidget* mTitleBar = nullptr;
    QLabel* mTitleLabel = nullptr;
    QPushButton* mMinimizeButton = nullptr;
    QPushButton* mCloseButton = nullptr;
    QPointer<QWidget> mDragArea;

    bool mPressed = false;
    bool mResizing = false;
    QPointF mPressPosition;
    QRect mPressGeometry;
    int mHoverEdges = 0;
    int mAllowedEdges = 0;
    int mResizeZone = 30;
};
