/*
 * Declares a two-button cluster whose setters return the widget itself, so calls can be chained,
 * while clicks and state reports travel through slots and one signal.
 */
#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// SOLO over MUTE of the stereo mixer strip.
class PushButtonS1M2 : public PushButtonClusterBase {
    Q_OBJECT

public:
    // The values 0 and 1 index the button table and the layout, so reordering here means
    // reordering both.
    enum ButtonID { buttonSOLO, buttonMUTE };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M2(QWidget* parent = nullptr);

    PushButtonS1M2* setStateSOLO(bool state);
    PushButtonS1M2* setStateMUTE(bool state);
    PushButtonS1M2* changeStateSOLO(bool state);
    PushButtonS1M2* changeStateMUTE(bool state);
    bool getStateSOLO() const;
    bool getStateMUTE() const;
    PushButtonS1M2* setWidthPercent(int percent);

signals:
    void buttonStateChanged(PushButtonS1M2::ButtonID button, bool state);

public slots:
    void in_mPushButtonSOLO_clicked();
    void in_mPushButtonMUTE_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
