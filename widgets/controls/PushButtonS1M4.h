/*
 * Declares the source and mode cluster, in which one enum numbers both groups in sequence and one
 * signal reports for all seven buttons.
 */
#pragma once

#include "widgets/controls/PushButtonClusterBase.h"

// Source (IN 1, IN 2, IN 1+2) and mode (OFF, NC1 to NC3) of the noise-reduction strip.
class PushButtonS1M4 : public PushButtonClusterBase {
    Q_OBJECT

public:
    // Sources come first, then modes; the button table and the layout rely on this order.
    enum ButtonID { buttonIN1, buttonIN2, buttonIN12, buttonOFF, buttonNC1, buttonNC2, buttonNC3 };
    Q_ENUM(ButtonID)

    explicit PushButtonS1M4(QWidget* parent = nullptr);

    // These setters return this, so a caller can set several buttons in one chained statement.
    PushButtonS1M4* setStateIN1(bool state);
    PushButtonS1M4* setStateIN2(bool state);
    PushButtonS1M4* setStateIN12(bool state);
    PushButtonS1M4* setStateOFF(bool state);
    PushButtonS1M4* setStateNC1(bool state);
    PushButtonS1M4* setStateNC2(bool state);
    PushButtonS1M4* setStateNC3(bool state);

signals:
    void buttonStateChanged(PushButtonS1M4::ButtonID button, bool state);

public slots:
    void in_mPushButtonIN1_clicked();
    void in_mPushButtonIN2_clicked();
    void in_mPushButtonIN12_clicked();
    void in_mPushButtonOFF_clicked();
    void in_mPushButtonNC1_clicked();
    void in_mPushButtonNC2_clicked();
    void in_mPushButtonNC3_clicked();

protected:
    Layout computeLayout(const QSize& size) const override;
    void emitButtonStateChanged(int index, bool state) override;
};
