#pragma once

#include "fields/StripBandCore.h"

class InputS2M1;
class InputS2M2;

// A vertical column on black that makes its own compact inputs: an
// InputS2M1, a second InputS2M1 without its microphone-type buttons and an
// InputS2M2, each registered with the workspace subject under a name of its
// own. No page places it.
class FieldOriginBase2 : public StripBandCore
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit FieldOriginBase2(QWidget* parent = nullptr);

    static const QString MicName;
    static const QString SecondMicName;
    static const QString AuxName;

    InputS2M1* mic() const { return mMic; }
    InputS2M1* secondMic() const { return mSecondMic; }
    InputS2M2* aux() const { return mAux; }

private:
    InputS2M1* mMic = nullptr;
    InputS2M1* mSecondMic = nullptr;
    InputS2M2* mAux = nullptr;
};
