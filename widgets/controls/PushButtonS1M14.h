#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// MUTE of the left and right channels of a stereo strip. No page builds it.
class PushButtonS1M14 : public PushButtonClusterBase {
    Q_OBJECT

public:
    enum ButtonID { buttonMUTELeft, buttonMUTERight };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M14(QWidget* parent = nullptr);

signals:
    void buttonStateChanged(PushButtonS1M14::ButtonID button, bool state);

public slots:
    void in_mPushButtonMUTELeft_clicked();
    void in_mPushButtonMUTERight_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
