/*
 * Declares the microphone cluster, whose one enum covers the three entries and the two toggles,
 * and whose setters can be chained.
 */
#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// Microphone type (Mic 1, Mic-3.5, Mic-HP), 48V and MUTE of the Easy-page IN 1 strip.
class PushButtonS1M8 : public PushButtonClusterBase {
    Q_OBJECT

public:
    // The three entries must stay in front: their rows and rectangles are produced first, and 48V
    // and MUTE follow.
    enum ButtonID { buttonMic1, buttonMic35, buttonMicHP, button48V, buttonMUTE };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M8(QWidget* parent = nullptr);

    PushButtonS1M8* setStateMic1(bool state);
    PushButtonS1M8* setStateMic35(bool state);
    PushButtonS1M8* setStateMicHP(bool state);
    PushButtonS1M8* setState48V(bool state);
    PushButtonS1M8* setStateMUTE(bool state);
    // Of the five buttons, only MUTE has a changeState call.
    PushButtonS1M8* changeStateMUTE(bool state);
    bool getState48V() const;
    bool getStateMUTE() const;

signals:
    void buttonStateChanged(PushButtonS1M8::ButtonID button, bool state);

public slots:
    void in_mPushButtonMic1_clicked();
    void in_mPushButtonMic35_clicked();
    void in_mPushButtonMicHP_clicked();
    void in_mPushButton48V_clicked();
    void in_mPushButtonMUTE_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
