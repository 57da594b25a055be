#pragma once

#include "strips/compact/CompactInputStrip.h"

class VolumeMeterS2M1;

// The compact auxiliary input of the vertical origin band: name field
// ("AUX"), MUTE, and the gain slider between two level meters.
class InputS2M2 : public CompactInputStrip
{
    Q_OBJECT

public:
    explicit InputS2M2(QWidget* parent = nullptr, const QString& name = QString());

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    VolumeMeterS2M1* mVolumeTop = nullptr;
    VolumeMeterS2M1* mVolumeBottom = nullptr;
};
