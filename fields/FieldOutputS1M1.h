#pragma once

#include "fields/FieldOutputBase1.h"
#include "fields/StripBandShell.h"

// FieldOutputBase1 in the open workspace ("Visible" and the marker in the group of its
// name) and titled "Output" / "输出". The strips report to the device
// themselves: the band's own attributeChanged carries nothing.
class FieldOutputS1M1 : public StripBandShell<FieldOutputS1M1, FieldOutputBase1>
{
    Q_OBJECT

public:
    explicit FieldOutputS1M1(QWidget* parent = nullptr, const QString& name = QString());

    void settingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetList_attributeChanged(QString objectName, QString attribute, QString value);
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
};
