#include "device/DeviceR74.h"

#include "device/DeviceR74ParameterMap.h"
#include "device/FrameValue.h"

DeviceR74::DeviceR74(QObject* parent)
    : DeviceType1(parent)
{
    setVidPid(VendorId, ProductId);
    setFirmwareReference(QString::fromLatin1(FirmwareReference));
}

DeviceR74::~DeviceR74()
{
    stopThreads();
}

// Curve A: 0.5 dB steps from +9 dB down to -10 dB, 1 dB steps down to
// -52 dB, 2 dB steps down to -88 dB, then off. The mixed single and double
// precision is what the device's own tables were made with.
int DeviceR74::gainToStepA(float db)
{
    if (db >= -10.0f) {
        const float belowTop = 9.0f - db;
        return FrameValue::truncated(99.0 - 2.0 * double(belowTop));
    }
    if (db >= -52.0f)
        return int(61.0f - (-10.0f - db));
    if (db >= -88.0f)
        return int(19.0f - 0.5f * (-52.0f - db));
    return 0;
}

// Curve B: 0.5 dB steps from 0 dB down to -10 dB, then 1 dB steps down to
// -88 dB, then off.
int DeviceR74::gainToStepB(float db)
{
    if (db >= -10.0f) {
        const float belowTop = 0.0f - db;
        return FrameValue::truncated(99.0 - 2.0 * double(belowTop));
    }
    if (db >= -88.0f)
        return int(79.0f - (-10.0f - db));
    return 0;
}

float DeviceR74::stepToGainA(int step)
{
    if (step >= 62)
        return float(step - 62) * 0.5f - 9.5f;
    if (step >= 20)
        return float(step - 71);
    if (step >= 1)
        return float(2 * step - 90);
    return -90.0f;
}

float DeviceR74::stepToGainB(int step)
{
    if (step >= 80)
        return float(step - 80) * 0.5f - 9.5f;
    if (step >= 1)
        return float(step - 89);
    return -89.0f;
}

int DeviceR74::audioSourceToCode(const QString& source)
{
    return DeviceR74ParameterMap::audioSourceCode(source);
}

int DeviceR74::mixerSourceToIndex(const QString& channel)
{
    return DeviceR74ParameterMap::mixerSourceIndex(channel);
}

int DeviceR74::bandToIndex(const QString& band)
{
    return DeviceR74ParameterMap::bandIndex(band);
}

int DeviceR74::eqFieldToIndex(const QString& field)
{
    return DeviceR74ParameterMap::eqFieldIndex(field);
}

void DeviceR74::sendFrames(const QList<FrameInfo>& frames)
{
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
    sendFrames(DeviceR74ParameterMap::equalizerFrames(objectName, attribute, value));
}

void DeviceR74::in_Compressor_attributeChanged(QString objectName, QString attribute, QString value)
{
    sendFrames(DeviceR74ParameterMap::compressorFrames(objectName, attribute, value));
}
