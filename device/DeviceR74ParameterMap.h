#pragma once

#include "device/DeviceType1.h"

#include <QList>
#include <QString>

// The R74's parameter tables: each function turns one attribute triple of
// its slot into the frames to send, in order (none for a triple the table
// does not know). Pure functions, so the tables test without threads.
class DeviceR74ParameterMap
{
public:
    using Frames = QList<DeviceType1::FrameInfo>;

    static Frames systemFrames(const QString& objectName, const QString& attribute, const QString& value);
    static Frames headFrames(const QString& objectName, const QString& attribute, const QString& value);
    static Frames inputFrames(const QString& objectName, const QString& attribute, const QString& value);
    static Frames mixerFrames(const QString& objectName, const QString& attribute, const QString& value);
    static Frames effectFrames(const QString& objectName, const QString& attribute, const QString& value);
    static Frames loopbackFrames(const QString& objectName, const QString& attribute, const QString& value);
    static Frames outputFrames(const QString& objectName, const QString& attribute, const QString& value);
    static Frames othersFrames(const QString& objectName, const QString& attribute, const QString& value);
    static Frames equalizerFrames(const QString& objectName, const QString& attribute, const QString& value);
    static Frames compressorFrames(const QString& objectName, const QString& attribute, const QString& value);

    static int audioSourceCode(const QString& source);
    static int mixerSourceIndex(const QString& channel);
    static int bandIndex(QStringView band);
    static int eqFieldIndex(QStringView field);
};
