#pragma once

#include "fields/FieldEffectBase1.h"
#include "fields/StripBandShell.h"

// FieldEffectBase1 in the open workspace ("Visible" and the marker in the group of its
// name) and titled "FX" / "效果". The strips report to the device
// themselves: the band's own attributeChanged carries nothing.
class FieldEffectS1M1 : public StripBandShell<FieldEffectS1M1, FieldEffectBase1>
{
    Q_OBJECT

public:
    explicit FieldEffectS1M1(QWidget* parent = nullptr, const QString& name = QString());

    void settingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetList_attributeChanged(QString objectName, QString attribute, QString value);
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
};
