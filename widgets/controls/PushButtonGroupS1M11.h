#pragma once

#include "widgets/controls/PushButtonGroupToggleBase.h"

// 48V, AUTO, EQ and DUCKING of the microphone input strips; EQ and DUCKING report click gestures.
class PushButtonGroupS1M11 : public PushButtonGroupToggleBase {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M11(QWidget* parent = nullptr);

signals:
    // A gesture word ("LeftButtonSingle" ... "MiddleButtonDouble") for a gesture button.
    void mouseClickEvent(QString button, QString event);

public slots:
    void on_PushButton48V_clicked(bool checked);
    void on_PushButtonAUTO_clicked(bool checked);
    void on_PushButtonEQ_clicked(bool checked);
    void on_PushButtonDUCKING_clicked(bool checked);

protected:
    void emitMouseClickEvent(const QString& button, const QString& event) override;
};
