/*
 * Keeps one count of the input strips' active solos and lets the strips read it through a shared
 * pointer. Loading recomputes the count from the stored solos of enabled strips; afterwards each
 * "Solo" report from a strip moves it by one. The strips are refreshed only when the count leaves
 * or reaches zero, and each change is saved and reported.
 */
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
    // The strip receives the address, not a copy, so it sees later changes without being told.
    // mSoloCount must therefore outlive the strip's use of it.
    if (auto* input = dynamic_cast<InputBase*>(strip))
        input->setSoloCount(&mSoloCount);
}

void FieldInputS1M1::loadFromWorkspace()
{
    prepareBandGroup(*this, { { QStringLiteral("SoloState"), 0 } });
    // Must precede the count, which skips strips that are not enabled.
    showStoredVisibleList(*this);
    // The strips load after the band and read the count as they show their
    // own stored SOLO and MUTE.
    mSoloCount = storedSolosOfShownStrips();
    keepCountedSolos("FieldInputS1M1::loadFromWorkspace", QStringLiteral("SoloState"), mSoloCount);
    reportSoloCount();
}

int FieldInputS1M1::storedSolosOfShownStrips() const
{
    int count = 0;
    for (QWidget* strip : widgetList()) {
        auto* input = dynamic_cast<InputBase*>(strip);
        // With three stored solos, one of them on a disabled strip, the result is 2.
        if (input && input->isStripEnabled() && input->storedSolo())
            ++count;
    }
    return count;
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
        // Going from 0 to 1 refreshes the strips; going from 1 to 2 does not, as a solo was
        // already active. Switching off mirrors this at the step from 1 to 0.
        if (++mSoloCount == 1)
            refreshEveryStrip();
    } else if (mSoloCount > 0) {
        // The test above keeps the count from falling below zero; an unmatched "off" is only
        // logged.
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
