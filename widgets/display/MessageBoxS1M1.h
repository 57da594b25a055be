#pragma once

#include "widgets/display/MessageBoxLightWindow.h"

class MessageBoxS1M1_WidgetS1M1;

// A light yes/no box: "Yes" ends it with 1, "No" with 2.
class MessageBoxS1M1 : public MessageBoxLightWindow
{
    Q_OBJECT

public:
    explicit MessageBoxS1M1(QWidget* parent = nullptr);

    MessageBoxS1M1_WidgetS1M1* widget() const { return mWidget; }

private slots:
    void in_mWidget_buttonClicked(const QString& button);

private:
    MessageBoxS1M1_WidgetS1M1* mWidget;
};
