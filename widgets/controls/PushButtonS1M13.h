#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// SOLO, MUTE and polarity of the left and right channels of a stereo strip. No page builds it.
class PushButtonS1M13 : public PushButtonClusterBase {
    Q_OBJECT

public:
    enum ButtonID { buttonSOLOLeft, buttonSOLORight, buttonMUTELeft, buttonMUTERight, buttonANTILeft, buttonANTIRight };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M13(QWidget* parent = nullptr);

signals:
    void buttonStateChanged(PushButtonS1M13::ButtonID button, bool state);

public slots:
    void in_mPushButtonSOLOLeft_clicked();
    void in_mPushButtonSOLORight_clicked();
    void in_mPushButtonMUTELeft_clicked();
    void in_mPushButtonMUTERight_clicked();
    void in_mPushButtonANTILeft_clicked();
    void in_mPushButtonANTIRight_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
