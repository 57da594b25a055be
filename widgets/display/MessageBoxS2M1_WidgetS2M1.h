#pragma once

#include "widgets/display/MessageBoxLightContent.h"

class QButtonGroup;
class QRadioButton;

// The content of the light box with three exclusive options (ids 1 to 3, the
// third checked at start) over a confirm and a cancel button.
class MessageBoxS2M1_WidgetS2M1 : public MessageBoxLightContent
{
    Q_OBJECT

public:
    explicit MessageBoxS2M1_WidgetS2M1(QWidget* parent = nullptr);

signals:
    void buttonClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void in_mPushButtonAll_clicked();

private:
    QRadioButton* mRadioButton1;
    QRadioButton* mRadioButton2;
    QRadioButton* mRadioButton3;
    QButtonGroup* mButtonGroup;
};
