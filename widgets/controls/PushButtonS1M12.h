#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// 48V and AUTO of an input strip, placed where PushButtonS1M10 has them. No page builds it.
class PushButtonS1M12 : public PushButtonClusterBase {
    Q_OBJECT

public:
    enum ButtonID { button48V, buttonAUTO };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M12(QWidget* parent = nullptr);

signals:
    void buttonStateChanged(PushButtonS1M12::ButtonID button, bool state);

public slots:
    void in_mPushButton48V_clicked();
    void in_mPushButtonAUTO_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
