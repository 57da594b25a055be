#pragma once

#include "fields/FieldHeadCore.h"

// The reduced page header of the factory and Easy pages: it holds the audio
// selectors with their captions, a battery gauge and the settings button, but
// only its logo is ever seen.
class FieldHeadBase2 : public FieldHeadCore
{
    Q_OBJECT

public:
    explicit FieldHeadBase2(QWidget* parent = nullptr);

    void setLanguage(const QString& language);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
