#pragma once

#include "widgets/controls/PushButtonGroupToggleBase.h"

// 48V, AUTO and DUCKING of an input strip; DUCKING reports click gestures. No strip builds it.
class PushButtonGroupS1M1 : public PushButtonGroupToggleBase {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M1(QWidget* parent = nullptr);

signals:
    // A gesture word ("LeftButtonSingle" ... "MiddleButtonDouble") for a gesture button.
    void mouseClickEvent(QString button, QString event);

public slots:
    void on_PushButton48V_clicked(bool checked);
    void on_PushButtonAUTO_clicked(bool checked);
    void on_PushButtonDUCKING_clicked(bool checked);

protected:
    void emitMouseClickEvent(const QString& button, const QString& event) override;
};
