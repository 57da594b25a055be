/*
 * Acts as a thin layer between the pages' signals and the frame link. A slot passes its object
 * name, attribute and value unchanged to the matching DeviceR74ParameterMap function, and
 * sendFrames hands the resulting frames one by one to sendFrame. The static helpers forward to the
 * same conversion and lookup code, so no tables or state are kept here.
 */
#include "device/DeviceR74.h"

#include "device/DeviceR74ParameterMap.h"
#include "device/ValueConversion.h"

DeviceR74::DeviceR74(QObject* parent)
    : DeviceType1(parent)
{
    setVidPid(VendorId, ProductId);
    setFirmwareReference(QString::fromLatin1(FirmwareReference));
}

DeviceR74::~DeviceR74()
{
    // ~DeviceType1 makes the same call afterwards, so stopThreadsForTeardown has to tolerate
    // running twice.
    stopThreadsForTeardown();
}

int DeviceR74::gainToStepA(float db)
{
    return ValueConversion::gainToStepA(db);
}

int DeviceR74::gainToStepB(float db)
{
    return ValueConversion::gainToStepB(db);
}

float DeviceR74::stepToGainA(int step)
{
    return ValueConversion::stepToGainA(step);
}

float DeviceR74::stepToGainB(int step)
{
    return ValueConversion::stepToGainB(step);
}

int DeviceR74::audioSourceToCode(const QString& source)
{
    return DeviceR74ParameterMap::audioSourceCode(source);
}

int DeviceR74::mixerSourceToIndex(const QString& channel)
{
    // Positions count from 1 and an unknown name gives 0: "Mixer_PB34L" gives 3.
    return DeviceR74ParameterMap::mixerSourceIndex(channel);
}

int DeviceR74::bandToIndex(const QString& band)
{
    // The number comes back already shifted into bits 8 and up, ready to be ORed into an
    // identifier: "3" gives 0x300.
    return DeviceR74ParameterMap::bandIndex(band);
}

int DeviceR74::eqFieldToIndex(const QString& field)
{
    return DeviceR74ParameterMap::eqFieldIndex(field);
}

void DeviceR74::sendFrames(const QList<FrameInfo>& frames)
{
    // List order is sending order, so a stereo mute goes out left side first. An empty list, the
    // answer to an unknown triple, sends nothing.
    for (const FrameInfo& frame : frames)
        sendFrame(frame);
}

void DeviceR74::in_fieldSystem_attributeChanged(QString objectName, QString attribute, QString value)
{
    sendFrames(DeviceR74ParameterMap::systemFrames(objectName, attribute, value));
}

void DeviceR74::in_fieldHead_attributeChanged(QString objectName, QString attribute, QString value)
{
    sendFrames(DeviceR74ParameterMap::headFrames(objectName, attribute, value));
}

void DeviceR74::in_fieldInput_attributeChanged(QString objectName, QString attribute, QString value)
{
    sendFrames(DeviceR74ParameterMap::inputFrames(objectName, attribute, value));
}

void DeviceR74::in_fieldMixer_attributeChanged(QString objectName, QString attribute, QString value)
{
    sendFrames(DeviceR74ParameterMap::mixerFrames(objectName, attribute, value));
}

void DeviceR74::in_fieldEffect_attributeChanged(QString objectName, QString attribute, QString value)
{
    sendFrames(DeviceR74ParameterMap::effectFrames(objectName, attribute, value));
}

void DeviceR74::in_fieldLoopback_attributeChanged(QString objectName, QString attribute, QString value)
{
    sendFrames(DeviceR74ParameterMap::loopbackFrames(objectName, attribute, value));
}

void DeviceR74::in_fieldOutput_attributeChanged(QString objectName, QString attribute, QString value)
{
    sendFrames(DeviceR74ParameterMap::outputFrames(objectName, attribute, value));
}

void DeviceR74::in_Others_attributeChanged(QString objectName, QString attribute, QString value)
{
    sendFrames(DeviceR74ParameterMap::othersFrames(objectName, attribute, value));
}

void DeviceR74::in_Equalizer_attributeChanged(QString objectName, QString attribute, QString value)
{
    // The object name may carry a band after an '@', as in "EQ_HP@3"; without one the
    // whole-equaliser rows apply.
    sendFrames(DeviceR74ParameterMap::equalizerFrames(objectName, attribute, value));
}

void DeviceR74::in_Compressor_attributeChanged(QString objectName, QString attribute, QString value)
{
    sendFrames(DeviceR74ParameterMap::compressorFrames(objectName, attribute, value));
}
