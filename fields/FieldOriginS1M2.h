#pragma once

#include "fields/FieldOriginBase3.h"
#include "fields/StripBandShell.h"

#include <QHash>
#include <QString>

// FieldOriginBase3 in the open workspace, titled from a text table: language
// word -> text key -> text, "FieldTitle" being the title. The compact strips
// report to the device themselves: the band's own attributeChanged carries
// nothing.
class FieldOriginS1M2 : public StripBandShell<FieldOriginS1M2, FieldOriginBase3>
{
    Q_OBJECT

public:
    using TextTable = QHash<QString, QHash<QString, QString>>;

    explicit FieldOriginS1M2(QWidget* parent = nullptr, const QString& name = QString());

    FieldOriginS1M2& setTranslation(const TextTable& table);
    const TextTable& translation() const { return mTextTable; }

    // "Language": the table's "FieldTitle" of that word; a word or an entry
    // the table lacks gives an empty title.
    void settingsChanged(QString objectName, QString attribute, QString value) override;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

public slots:
    void in_widgetList_attributeChanged(QString objectName, QString attribute, QString value);
    void in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value);

private:
    TextTable mTextTable;
};
