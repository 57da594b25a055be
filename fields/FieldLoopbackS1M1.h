#pragma once

#include "fields/FieldLoopbackBase1.h"
#include "fields/StripBandShell.h"

// FieldLoopbackBase1 in the open workspace ("Visible" and the marker in the group of its
// name) and titled "Loopback" / "内录". The strips report to the device
// themselves: the band's own attributeChanged carries nothing.
class FieldLoopbackS1M1 : public StripBandShell<FieldLoopbackS1M1, FieldLoopbackBase1>
{
    Q_OBJECT

public:
    explicit FieldLoopbackS1M1(QWidget* parent = nullptr, const QString& name = QString());

    void settingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetList_attributeChanged(QString objectName, QString attribute, QString value);
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
};
