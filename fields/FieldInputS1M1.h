#pragma once

#include "fields/FieldInputBase1.h"
#include "fields/StripBandShell.h"

// FieldInputBase1 in the open workspace, titled "Input" / "输入", counting
// the solos of its strips: each strip reads the count through its pointer,
// every strip is refreshed when solo mode begins or ends, and the count is
// kept as "SoloState" and reported as ("Input_All", "Save_SoloState", n).
// A load counts the SOLOs its shown strips keep rather than trusting the
// stored count.
class FieldInputS1M1 : public StripBandShell<FieldInputS1M1, FieldInputBase1>
{
    Q_OBJECT

public:
    explicit FieldInputS1M1(QWidget* parent = nullptr, const QString& name = QString());

    int soloCount() const { return mSoloCount; }

    void loadFromWorkspace() override;
    void settingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetList_attributeChanged(QString objectName, QString attribute, QString value);
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);

protected:
    void prepareStrip(QWidget* strip) override;

private:
    int storedSolosOfShownStrips() const;
    void refreshEveryStrip();
    void reportSoloCount();

    int mSoloCount = 0;
};
