/*
 * Declares a six-button cluster with its own id type, click slots and change signal, leaving
 * layout and signal emission as overrides for the base to call.
 */
#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// Microphone type, 48V, AUTO and Ducking of an input strip. No page builds it.
class PushButtonS1M1 : public PushButtonClusterBase {
    Q_OBJECT

public:
    // Values double as list positions, so reordering them means reordering the buttons and
    // rectangles too.
    enum ButtonID { buttonMic1, buttonMic35, buttonMicHP, button48V, buttonAUTO, buttonDucking };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M1(QWidget* parent = nullptr);

signals:
    void buttonStateChanged(PushButtonS1M1::ButtonID button, bool state);

public slots:
    void in_mPushButtonMic1_clicked();
    void in_mPushButtonMic35_clicked();
    void in_mPushButtonMicHP_clicked();
    void in_mPushButton48V_clicked();
    void in_mPushButtonAUTO_clicked();
    void in_mPushButtonDucking_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
