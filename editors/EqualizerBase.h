#pragma once

#include "widgets/display/FramelessWindow.h"

#include <QString>

// The equaliser window as the main window sees it: a frameless dialog that
// reports every user change as an attribute triple and takes the device's
// reports through the operations below, which update its controls without
// emitting.
class EqualizerBase : public FramelessWindow
{
    Q_OBJECT

public:
    explicit EqualizerBase(QWidget* parent = nullptr, int titleBarMode = 0);
    ~EqualizerBase() override;

    virtual void setSwitch(bool on, bool emitSignal) = 0;
    virtual void setStateTarget(bool state) = 0;
    virtual void setStateSource(bool state) = 0;
    virtual void setStateEachFilter(bool state) = 0;
    virtual void setStateCombined(bool state) = 0;
    virtual void setStateFiltered(bool state) = 0;
    // True shows the compensated curves.
    virtual void setFilteredType(bool compensated) = 0;
    virtual void importTarget(const QString& path) = 0;
    virtual void importSource(const QString& path) = 0;
    virtual void setGainInputLeft(float dB) = 0;
    virtual void setGainInputRight(float dB) = 0;
    virtual void setGainOutputLeft(float dB) = 0;
    virtual void setGainOutputRight(float dB) = 0;
    // Levels in tenths of a dB.
    virtual void setMeterInputLeft(int level) = 0;
    virtual void setMeterInputRight(int level) = 0;
    virtual void setMeterOutputLeft(int level) = 0;
    virtual void setMeterOutputRight(int level) = 0;

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);
};
