#pragma once

#include "fields/FieldOriginBase2.h"
#include "fields/StripBandShell.h"

// FieldOriginBase2 in the open workspace. It has no title, so the language
// changes nothing; its strips report to the device themselves.
class FieldOriginS2M1 : public StripBandShell<FieldOriginS2M1, FieldOriginBase2>
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit FieldOriginS2M1(QWidget* parent = nullptr, const QString& name = QString());

    FieldOriginS2M1& setTitle(const QString& text) = delete;

    void settingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetList_attributeChanged(QString objectName, QString attribute, QString value);
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
};
