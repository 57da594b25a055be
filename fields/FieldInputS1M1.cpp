#include "fields/FieldInputS1M1.h"

#include "strips/InputBase.h"
#include "strips/StripCloseButton.h" // InputBase::closeButton needs the whole type

#include <QDebug>

FieldInputS1M1::FieldInputS1M1(QWidget* parent, const QString& name)
    : StripBandShell(parent, name)
{
    connect(this, &StripBandCore::attributeChanged, this, &FieldInputS1M1::in_widgetBase_attributeChanged,
            Qt::UniqueConnection);
}

void FieldInputS1M1::prepareStrip(QWidget* strip)
{
    if (auto* input = dynamic_cast<InputBase*>(strip))
        input->setSoloCount(&mSoloCount);
}

void FieldInputS1M1::loadFromWorkspace()
{
    prepareBandGroup(*this, { { QStringLiteral("SoloState"), 0 } });
    bool readable = false;
    const int stored = loadValue(QStringLiteral("SoloState")).toInt(&readable);
    mSoloCount = readable ? stored : 0;
    if (mSoloCount < 0) {
        // An edited or foreign file: a negative count would hold solo mode on
        // with no SOLO lit and every strip muted.
        qWarning().noquote() << QStringLiteral("FieldInputS1M1::loadFromWorkspace //%1: stored SoloState %2 is "
                                               "below 0, counting from 0")
                                    .arg(groupName())
                                    .arg(mSoloCount);
        mSoloCount = 0;
    }
    showStoredVisibleList(*this);
    reportSoloCount();
}

void FieldInputS1M1::settingsChanged(QString objectName, QString attribute, QString value)
{
    Q_UNUSED(objectName)
    retitle(attribute, value, QStringLiteral("Input"), QStringLiteral("输入"));
}

void FieldInputS1M1::in_widgetList_attributeChanged(QString objectName, QString attribute, QString value)
{
    if (attribute != QLatin1String("Solo"))
        return;
    if (value.toInt() != 0) {
        if (++mSoloCount == 1)
            refreshEveryStrip();
    } else if (mSoloCount > 0) {
        if (--mSoloCount == 0)
            refreshEveryStrip();
    } else {
        qWarning().noquote() << QStringLiteral("FieldInputS1M1::in_widgetList_attributeChanged //%1: a solo of %2 "
                                               "went off while none was counted")
                                    .arg(groupName(), objectName);
    }
    saveValue(QStringLiteral("SoloState"), mSoloCount);
    reportSoloCount();
}

void FieldInputS1M1::in_widgetBase_attributeChanged(QString objectName, QString attribute, QString value)
{
    keepVisibleList(*this, objectName, attribute, value);
}

void FieldInputS1M1::refreshEveryStrip()
{
    for (QWidget* strip : widgetList()) {
        if (auto* input = dynamic_cast<InputBase*>(strip))
            input->refreshSolo();
    }
}

void FieldInputS1M1::reportSoloCount()
{
    emit attributeChanged(QStringLiteral("Input_All"), QStringLiteral("Save_SoloState"),
                          QString::number(mSoloCount));
}
