#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// 48V, AUTO and Ducking of an input strip, placed where PushButtonS1M1 has them. No page builds it.
class PushButtonS1M3 : public PushButtonClusterBase {
    Q_OBJECT

public:
    enum ButtonID { button48V, buttonAUTO, buttonDucking };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M3(QWidget* parent = nullptr);

signals:
    void buttonStateChanged(PushButtonS1M3::ButtonID button, bool state);

public slots:
    void in_mPushButton48V_clicked();
    void in_mPushButtonAUTO_clicked();
    void in_mPushButtonDucking_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
