/*
 * Steps the level meters from one shared timer. join() starts it, frame() steps the listed meters
 * and then lets MeterSurface ask for the gathered repaints, and the timer stops once no meter is
 * left. The list holds plain pointers, so a meter must leave before it is destroyed.
 */
#include "widgets/display/MeterClock.h"

#include "widgets/display/LevelMeter.h"
#include "widgets/display/MeterSurface.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

QPointer<MeterClock>& theClock()
{
    // Becomes null by itself when the application object deletes the clock, so existing() never
    // returns a dangling pointer.
    static QPointer<MeterClock> clock;
    return clock;
}

} // namespace

MeterClock::MeterClock(QObject* parent)
    : QObject(parent)
    , mTimer(this)
{
    mTimer.setInterval(kFrameMs);
    connect(&mTimer, &QTimer::timeout, this, &MeterClock::frame);
}

MeterClock& MeterClock::instance()
{
    QPointer<MeterClock>& clock = theClock();
    // A child of the application object, so that its timer ends with the
    // event loop it belongs to.
    if (!clock)
        clock = new MeterClock(QCoreApplication::instance());
    return *clock;
}

MeterClock* MeterClock::existing()
{
    return theClock().data();
}

void MeterClock::join(LevelMeter* meter)
{
    if (std::find(mMeters.begin(), mMeters.end(), meter) == mMeters.end())
        mMeters.push_back(meter);
    if (!mTimer.isActive())
        mTimer.start();
}

void MeterClock::leave(LevelMeter* meter)
{
    const auto found = std::find(mMeters.begin(), mMeters.end(), meter);
    if (found == mMeters.end())
        return;
    // frame() is walking the list by index: erasing an entry would move the next meter into its
    // place and skip it. The slot is emptied instead, and frame() removes it afterwards.
    if (mInFrame)
        *found = nullptr;
    else
        mMeters.erase(found);
    // Counts without the emptied slots, so the timer can stop even in the middle of a frame.
    if (meterCount() == 0)
        mTimer.stop();
}

bool MeterClock::isInFrame()
{
    const MeterClock* clock = existing();
    return clock && clock->mInFrame;
}

int MeterClock::meterCount() const
{
    return int(std::count_if(mMeters.begin(), mMeters.end(), [](const LevelMeter* meter) { return meter; }));
}

void MeterClock::frame()
{
    mInFrame = true;
    // Meters that join during the frame are appended and take their first
    // step in this frame too.
    for (std::size_t i = 0; i < mMeters.size(); ++i) {
        if (LevelMeter* meter = mMeters[i])
            meter->in_mTimerMeter_timeout();
    }
    mInFrame = false;
    // Comes after the loop, so that the areas of all meters stepped in this frame are already
    // gathered.
    MeterSurface::updateGathered();
    mMeters.erase(std::remove(mMeters.begin(), mMeters.end(), nullptr), mMeters.end());
    if (mMeters.empty())
        mTimer.stop();
}
