/*
 * Declares the two-toggle cluster, with typed calls on the outside and index-based overrides for
 * the base class.
 */
#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// 48V over MUTE of the Easy-page IN 2 strip.
class PushButtonS1M9 : public PushButtonClusterBase {
    Q_OBJECT

public:
    // These values double as positions in the button table and the layout, so all three must keep
    // one order.
    enum ButtonID { button48V, buttonMUTE };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M9(QWidget* parent = nullptr);

    PushButtonS1M9* setState48V(bool state);
    PushButtonS1M9* setStateMUTE(bool state);
    PushButtonS1M9* changeStateMUTE(bool state);
    bool getState48V() const;
    bool getStateMUTE() const;

signals:
    void buttonStateChanged(PushButtonS1M9::ButtonID button, bool state);

public slots:
    void in_mPushButton48V_clicked();
    void in_mPushButtonMUTE_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
