#pragma once

#include "widgets/display/BatteryDrawStrategy.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>

#include <memory>

// The device's battery: a rounded body with a nub on its right, an outline
// that turns yellow and then red as the level drops, and a fill drawn by an
// exchangeable strategy (one bar, or segments of which one blinks while
// charging).
class BatteryS1M1 : public QWidget
{
    Q_OBJECT

public:
    explicit BatteryS1M1(QWidget* parent = nullptr);
    ~BatteryS1M1() override;

    BatteryS1M1& setLevel(int level);
    BatteryS1M1& setCharging(bool charging);
    BatteryS1M1& setFont(const QFont& font);
    BatteryS1M1& setDrawStrategy(std::unique_ptr<BatteryDrawStrategy> strategy);

    int level() const { return mLevel; }
    bool isCharging() const { return mCharging; }
    BatteryDrawStrategy* drawStrategy() const { return mStrategy.get(); }
    QColor outlineColor() const;
    // Where the strategy draws the fill, in widget coordinates.
    QRectF fillArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF innerRect() const;

    bool mShowChargingBolt = false;
    bool mShowPercentText = false;
    bool mCharging = false;
    int mRedThreshold = 5;
    int mYellowThreshold = 10;
    int mLevel = 100;
    QRectF mBody;
    QFont mTextFont;
    std::unique_ptr<BatteryDrawStrategy> mStrategy;
    QColor mOutlineRed { Qt::red };
    QColor mOutlineYellow { Qt::yellow };
    QColor mOutlineNormal { 229, 229, 229 };
    QColor mBackground { 31, 31, 31 };
    QColor mBackgroundCharging { 31, 31, 31 };
    QColor mBolt { 132, 132, 132 };
    QColor mFill { 229, 229, 229 };
    QColor mFillCharging { 0, 255, 0 };
    QColor mText { 255, 255, 255 };
    QColor mTextCharging { 255, 255, 255 };
};
