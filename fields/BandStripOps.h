#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// What a band calls on its strips, the one thing that differs by strip base:
// the strip's name in the band, the hide and show that report and apply, the
// flag alone, and the permission to offer a close button. A strip that is not
// of the band's base has an empty name and ignores the calls.
struct BandStripOps {
    std::function<QString(QWidget*)> name;
    std::function<void(QWidget*, bool)> setEnable;
    std::function<void(QWidget*, bool)> setEnableState;
    std::function<void(QWidget*, bool)> setHideable;

    // For a strip base with channelNameDefault, setEnableState and
    // setHideable; enable is its hide-and-show operation.
    template <typename Strip, typename Owner, typename Result>
    static BandStripOps of(Result& (Owner::*enable)(bool))
    {
        const auto strip = [](QWidget* widget) { return dynamic_cast<Strip*>(widget); };
        return {
            [strip](QWidget* widget) {
                Strip* s = strip(widget);
                return s ? s->channelNameDefault() : QString();
            },
            [strip, enable](QWidget* widget, bool on) {
                if (Strip* s = strip(widget))
                    (s->*enable)(on);
            },
            [strip](QWidget* widget, bool on) {
                if (Strip* s = strip(widget))
                    s->setEnableState(on);
            },
            [strip](QWidget* widget, bool on) {
                if (Strip* s = strip(widget))
                    s->setHideable(on);
            },
        };
    }
};
