/*
 * Reduces the shared header to its logo by hiding the other core controls, which still exist and
 * are still given texts and places.
 */
#include "fields/FieldHeadBase2.h"

#include "widgets/controls/ComboBoxS1M2.h"
#include "widgets/display/BatteryS1M1.h"

#include <QLabel>
#include <QPushButton>

FieldHeadBase2::FieldHeadBase2(QWidget* parent)
    : FieldHeadCore(parent)
{
    // The list type is spelled out because the elements are pointers to different widget classes.
    for (QWidget* hidden : std::initializer_list<QWidget*> { mLabelSampleRate, mLabelBufferSize, mComboBoxSampleRate,
             mComboBoxBufferSize, mBattery, mPushButtonSettings })
        hidden->hide();
}

void FieldHeadBase2::setLanguage(const QString& language)
{
    applyLanguage(language);
}

void FieldHeadBase2::resizeEvent(QResizeEvent*)
{
    placeSharedControls(45, 27);
}
