/*
 * Declares the cluster of four sources and four modes, with a setter and a click slot for each
 * button and a single signal for all of them.
 */
#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// Source (NC, IN 1, IN 2, IN 1+2) and room (OFF, STU, LIVE, HALL) of the reverb strip.
class PushButtonS1M5 : public PushButtonClusterBase {
    Q_OBJECT

public:
    // Values 0 to 3 are the sources and 4 to 7 the modes, matching rows of the button table and
    // rectangles of the layout.
    enum ButtonID { buttonNC, buttonIN1, buttonIN2, buttonIN12, buttonOFF, buttonSTU, buttonLIVE, buttonHALL };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M5(QWidget* parent = nullptr);

    PushButtonS1M5* setStateNC(bool state);
    PushButtonS1M5* setStateIN1(bool state);
    PushButtonS1M5* setStateIN2(bool state);
    PushButtonS1M5* setStateIN12(bool state);
    PushButtonS1M5* setStateOFF(bool state);
    PushButtonS1M5* setStateSTU(bool state);
    PushButtonS1M5* setStateLIVE(bool state);
    PushButtonS1M5* setStateHALL(bool state);

signals:
    // The qualified enum name gives string-based Qt connections one full spelling to match.
    void buttonStateChanged(PushButtonS1M5::ButtonID button, bool state);

public slots:
    void in_mPushButtonNC_clicked();
    void in_mPushButtonIN1_clicked();
    void in_mPushButtonIN2_clicked();
    void in_mPushButtonIN12_clicked();
    void in_mPushButtonOFF_clicked();
    void in_mPushButtonSTU_clicked();
    void in_mPushButtonLIVE_clicked();
    void in_mPushButtonHALL_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
