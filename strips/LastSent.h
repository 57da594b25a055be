#pragma once

#include <QString>

#include <climits>
#include <type_traits>

// The value an attribute was last sent with. It starts at, and every
// workspace load puts it back to, a reset value that no control takes
// (INT_MIN, -2147483648.0, the empty text; a strip may name another), so the
// first apply after a load sends the attribute again. A floating value
// differs when it is not equal, and NaN always differs.
//
// A device value that its control cannot show is held as it is, with the
// value the control shows for it: sending that shown value would only bring
// the device's own value back to it clamped, so it does not differ.
template <typename T>
class LastSent
{
public:
    static T defaultReset()
    {
        if constexpr (std::is_floating_point_v<T>)
            return T(-2147483648.0);
        else if constexpr (std::is_integral_v<T>)
            return T(INT_MIN);
        else
            return T();
    }

    explicit LastSent(T resetValue = defaultReset())
        : mReset(resetValue)
        , mValue(resetValue)
        , mShown(resetValue)
    {
    }

    void reset() { mValue = mShown = mReset; }
    // A device report: the value the device holds now, so it is not sent back.
    void set(const T& value) { mValue = mShown = value; }
    // A device report the control shows as `shown` (its value brought into
    // the control's range).
    void setReported(const T& held, const T& shown)
    {
        mValue = held;
        mShown = shown;
    }
    // What the device holds, as far as the program knows.
    const T& value() const { return mValue; }
    bool isReset() const { return mValue == mReset; }

    bool differs(const T& value) const { return !(value == mValue) && !(value == mShown); }
    // Takes the value when it differs; true when it did (the caller sends it).
    bool take(const T& value)
    {
        if (!differs(value))
            return false;
        set(value);
        return true;
    }

private:
    T mReset;
    T mValue;
    T mShown;
};
