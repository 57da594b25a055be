#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// The MUTE button of the Easy-page output, loopback, playback and stereo input strips and of the effect strips.
class PushButtonS1M7 : public PushButtonClusterBase {
    Q_OBJECT

public:
    enum ButtonID { buttonMUTE };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M7(QWidget* parent = nullptr);

    PushButtonS1M7* setStateMUTE(bool state);
    PushButtonS1M7* changeStateMUTE(bool state);
    bool getStateMUTE() const;
    PushButtonS1M7* setWidthPercent(int percent);

signals:
    void buttonStateChanged(PushButtonS1M7::ButtonID button, bool state);

public slots:
    void in_mPushButtonMUTE_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
