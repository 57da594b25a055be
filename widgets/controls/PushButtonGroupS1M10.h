#pragma once

#include "widgets/controls/PushButtonGroupToggleBase.h"

// EQ of the headphone output strip, which also reports click gestures.
class PushButtonGroupS1M10 : public PushButtonGroupToggleBase {
    Q_OBJECT

public:
    explicit PushButtonGroupS1M10(QWidget* parent = nullptr);

signals:
    // A gesture word ("LeftButtonSingle" ... "MiddleButtonDouble") for a gesture button.
    void mouseClickEvent(QString button, QString event);

public slots:
    void on_PushButtonEQ_clicked(bool checked);

protected:
    void emitMouseClickEvent(const QString& button, const QString& event) override;
};
