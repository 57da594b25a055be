/*
 * Declares a four-button cluster that gives each channel its own SOLO and MUTE, with set, change,
 * get and click entry points for each.
 */
#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// SOLO and MUTE of the left and right channels of the stereo mixer strip.
class PushButtonS1M6 : public PushButtonClusterBase {
    Q_OBJECT

public:
    // The order is SOLO left, SOLO right, MUTE left, MUTE right, so the channels alternate.
    // Grouping by channel instead would break the match with the table and the layout.
    enum ButtonID { buttonSOLOLeft, buttonSOLORight, buttonMUTELeft, buttonMUTERight };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M6(QWidget* parent = nullptr);

    PushButtonS1M6* setStateSOLOLeft(bool state);
    PushButtonS1M6* setStateSOLORight(bool state);
    PushButtonS1M6* setStateMUTELeft(bool state);
    PushButtonS1M6* setStateMUTERight(bool state);
    PushButtonS1M6* changeStateSOLOLeft(bool state);
    PushButtonS1M6* changeStateSOLORight(bool state);
    PushButtonS1M6* changeStateMUTELeft(bool state);
    PushButtonS1M6* changeStateMUTERight(bool state);
    bool getStateSOLOLeft() const;
    bool getStateSOLORight() const;
    bool getStateMUTELeft() const;
    bool getStateMUTERight() const;
    // The percentage sets the width of one column, not of the pair.
    PushButtonS1M6* setWidthPercent(int percent);

signals:
    void buttonStateChanged(PushButtonS1M6::ButtonID button, bool state);

public slots:
    void in_mPushButtonSOLOLeft_clicked();
    void in_mPushButtonSOLORight_clicked();
    void in_mPushButtonMUTELeft_clicked();
    void in_mPushButtonMUTERight_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
