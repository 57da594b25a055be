/*
 * Declares a three-toggle cluster with its own id type, click slots and change signal, whose
 * layout and signal emission are overrides for the base.
 */
#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// SOLO, MUTE and polarity of a mono strip. No page builds it.
class PushButtonS1M11 : public PushButtonClusterBase {
    Q_OBJECT

public:
    // Values follow the button list: SOLO 0, MUTE 1, ANTI 2.
    enum ButtonID { buttonSOLO, buttonMUTE, buttonANTI };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M11(QWidget* parent = nullptr);

signals:
    void buttonStateChanged(PushButtonS1M11::ButtonID button, bool state);

public slots:
    void in_mPushButtonSOLO_clicked();
    void in_mPushButtonMUTE_clicked();
    void in_mPushButtonANTI_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
