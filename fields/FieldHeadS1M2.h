#pragma once

#include "app/AppSettingsObserver.h"
#include "fields/FieldHeadBase2.h"

// The reduced page header with its work: only the audio selectors and the
// settings click; workspace triples are not its business.
class FieldHeadS1M2 : public FieldHeadBase2, public AppSettingsObserver
{
    Q_OBJECT

public:
    explicit FieldHeadS1M2(QWidget* parent = nullptr, const QString& name = QString());

    void settingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);
};
