#pragma once

#include "fields/FieldOriginBase1.h"
#include "fields/StripBandShell.h"

// FieldOriginBase1 in the open workspace. It has no title, so the language
// changes nothing; the compact strips report to the device themselves.
class FieldOriginS1M1 : public StripBandShell<FieldOriginS1M1, FieldOriginBase1>
{
    Q_OBJECT

public:
    explicit FieldOriginS1M1(QWidget* parent = nullptr, const QString& name = QString());

    FieldOriginS1M1& setTitle(const QString& text) = delete;

    void settingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetList_attributeChanged(QString objectName, QString attribute, QString value);
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
};
