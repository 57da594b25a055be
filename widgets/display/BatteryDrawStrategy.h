#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>

#include <functional>

class QFont;
class QPainter;
class QTimer;

// How the battery gauge draws its fill, and how the fill moves while the
// battery charges. A strategy's timer only asks its gauge to repaint, through
// the update callback.
class BatteryDrawStrategy : public QObject
{
    Q_OBJECT

public:
    using UpdateCallback = std::function<void()>;

    ~BatteryDrawStrategy() override;

    // colours[0] is the normal fill, colours[1] the fill while charging.
    virtual void drawLevel(QPainter* painter, const QRectF& area, int level, int lowThreshold, bool charging,
        const QColor colours[2])
        = 0;
    virtual void drawChargingBolt(QPainter* painter, const QRectF& area, const QColor& colour);
    virtual void drawText(QPainter* painter, const QRectF& rect, int level, const QFont& font, const QColor& colour);
    virtual void startAnimation() = 0;
    virtual void stopAnimation();
    virtual void setUpdateCallback(UpdateCallback callback);

    int currentLevel() const { return mCurrentLevel; }
    int animationState() const { return mAnimationState; }
    bool isAnimating() const;

public slots:
    // One tick of the animation timer.
    virtual void in_mTimer_timeout() = 0;

protected:
    BatteryDrawStrategy(int intervalMs, QObject* parent);

    void startTimer();
    void requestUpdate() const;

    UpdateCallback mUpdateCallback;
    int mCurrentLevel = 0;
    QTimer* mTimer;
    int mAnimationState = 0;
    int mTimerInterval;
};
