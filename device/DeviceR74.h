#pragma once

#include "device/DeviceType1.h"

#include <QList>
#include <QString>

// The R74's device object: its slots turn the attribute triples of the pages
// into parameter frames (the tables are DeviceR74ParameterMap's) and queue
// them for the Sender in order.
class DeviceR74 : public DeviceType1
{
    Q_OBJECT

public:
    static constexpr int VendorId = 0x3F7A;
    static constexpr int ProductId = 0x0074;
    static constexpr char FirmwareReference[] = "7402333622";

    explicit DeviceR74(QObject* parent = nullptr);
    // Halts the link first: the reader calls readFrame through the virtual
    // table, which each destructor of the chain rewrites.
    ~DeviceR74() override;

    // Gain step curves: decibels to the device's step 0..99 and back. Curve A
    // serves the AUX input and headphone gains, curve B the Bluetooth and OTG
    // gains.
    static int gainToStepA(float db);
    static int gainToStepB(float db);
    static float stepToGainA(int step);
    static float stepToGainB(int step);

    // Name-to-code tables of the routing and equaliser parameters.
    static int audioSourceToCode(const QString& source);
    static int mixerSourceToIndex(const QString& channel);
    static int bandToIndex(const QString& band);
    static int eqFieldToIndex(const QString& field);

public slots:
    void in_fieldSystem_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldHead_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldInput_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldMixer_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldEffect_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldLoopback_attributeChanged(QString objectName, QString attribute, QString value);
    void in_fieldOutput_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Others_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Equalizer_attributeChanged(QString objectName, QString attribute, QString value);
    void in_Compressor_attributeChanged(QString objectName, QString attribute, QString value);

private:
    void sendFrames(const QList<FrameInfo>& frames);
};
