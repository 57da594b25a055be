/*
 * Declares a five-button cluster with its own id type, click slots and change signal; the layout
 * and the emission of the signal are overrides for the base.
 */
#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// Microphone type, 48V and AUTO of an input strip. No page builds it.
class PushButtonS1M10 : public PushButtonClusterBase {
    Q_OBJECT

public:
    // Values double as list positions, so a new id needs a button and a rectangle at the same
    // place.
    enum ButtonID { buttonMic1, buttonMic35, buttonMicHP, button48V, buttonAUTO };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M10(QWidget* parent = nullptr);

signals:
    void buttonStateChanged(PushButtonS1M10::ButtonID button, bool state);

public slots:
    void in_mPushButtonMic1_clicked();
    void in_mPushButtonMic35_clicked();
    void in_mPushButtonMicHP_clicked();
    void in_mPushButton48V_clicked();
    void in_mPushButtonAUTO_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
