#pragma once

#include <QString>

#include <climits>
#include <type_traits>

// The value an attribute was last sent with. It starts at, and every
// workspace load puts it back to, a reset value that no control takes
// (INT_MIN, -2147483648.0, the empty text; a strip may name another), so the
// first apply after a load sends the attribute again. A floating value
// differs when it is not equal, and NaN always differs.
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
    {
    }

    void reset() { mValue = mReset; }
    // A device report: the value the device holds now, so it is not sent back.
    void set(const T& value) { mValue = value; }
    const T& value() const { return mValue; }
    bool isReset() const { return !differs(mReset); }

    bool differs(const T& value) const
    {
        if constexpr (std::is_floating_point_v<T>)
            return !(value == mValue);
        else
            return value != mValue;
    }
    // Takes the value when it differs; true when it did (the caller sends it).
    bool take(const T& value)
    {
        if (!differs(value))
            return false;
        mValue = value;
        return true;
    }

private:
    T mReset;
    T mValue;
};
