#pragma once

#include "widgets/display/MessageBoxLightContent.h"

class QLabel;

// The content of the light yes/no box: three centred labels over "Yes" and "No".
class MessageBoxS1M1_WidgetS1M1 : public MessageBoxLightContent
{
    Q_OBJECT

public:
    explicit MessageBoxS1M1_WidgetS1M1(QWidget* parent = nullptr);

signals:
    void buttonClicked(QString button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void in_mPushButtonAll_clicked();

private:
    QLabel* mLabel1;
    QLabel* mLabel2;
    QLabel* mLabel3;
};
