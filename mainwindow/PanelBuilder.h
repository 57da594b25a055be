#pragma once

#include "app/AppSettingsObserver.h"
#include "app/AppSettingsSubject.h"
#include "app/WorkspaceObserver.h"
#include "strips/mixer/MixerBase.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <type_traits>

class FieldMixerS1M1;

// The device slot a strip or band of one kind reports to.
enum class DeviceSlot { Input, Mixer, Effect, Loopback, Output, Others };

// One strip of a panel as a page builder describes it.
struct PanelStrip {
    QWidget* widget = nullptr;
    WorkspaceObserver* workspace = nullptr; // none: the strip keeps nothing in the workspace
    AppSettingsObserver* settings = nullptr;
    std::function<void()> name;  // object name, display name, save-notify off
    std::function<void()> setUp; // font first, then ranges, defaults, menus and flags
    QList<DeviceSlot> deviceSlots; // in connection order
};

// A panel's band as a page builder describes it.
struct PanelBand {
    PanelBand(const char* bandName, bool stripsHideable = false, bool reports = false,
        DeviceSlot reportSlot = DeviceSlot::Input)
        : name(bandName)
        , hideable(stripsHideable)
        , reportsToDevice(reports)
        , slot(reportSlot)
    {
    }

    const char* name;
    bool hideable; // only the mixer bands let their strips be hidden
    bool reportsToDevice;
    DeviceSlot slot;
    std::function<void()> afterName;  // the mix descriptions, right after the name
    std::function<void()> afterSetUp; // a title table, before the band is connected
    std::function<void()> visibleDefaults; // instead of "every strip visible"
};

// The one procedure every page builder of the R74 window follows: the band
// set up and (if it reports) connected to the device, the strips named and
// set up without a parent (the band adopts them: each move into a styled tree
// re-resolves a strip's style sheets), connected to their device slots before
// the band takes them (so a report reaches the device slot first and the band
// second; a cross-link made afterwards comes last), then the default visible
// strips, the page's workspace observers (band first) and the settings
// observers.
class PanelBuilder
{
public:
    PanelBuilder(QObject& device, QList<WorkspaceObserver*>& observers);

    template <typename Strip>
    static PanelStrip strip(Strip& strip, const QString& objectName, const QString& displayName,
        std::function<void(Strip&)> setUp, QList<DeviceSlot> deviceSlots);

    template <typename Band>
    void build(Band& band, const PanelBand& spec, const QList<PanelStrip>& strips);

    // A string-form, unique connection of the widget's report to the device.
    void connectToDevice(QObject* sender, DeviceSlot slot) const;

    static QFont font();

private:
    template <typename Band>
    void setUpBand(Band& band, const PanelBand& spec);
    void setUpStrips(const QList<PanelStrip>& strips) const;
    void registerObservers(WorkspaceObserver& band, AppSettingsObserver& bandSettings,
        const QList<PanelStrip>& strips) const;
    static QList<QWidget*> widgets(const QList<PanelStrip>& strips);

    QObject& mDevice;
    QList<WorkspaceObserver*>& mObservers;
};

template <typename Strip>
PanelStrip PanelBuilder::strip(Strip& strip, const QString& objectName, const QString& displayName,
    std::function<void(Strip&)> setUp, QList<DeviceSlot> deviceSlots)
{
    PanelStrip entry;
    entry.widget = &strip;
    if constexpr (std::is_base_of_v<WorkspaceObserver, Strip>)
        entry.workspace = &strip;
    entry.settings = &strip;
    entry.name = [&strip, objectName, displayName] {
        strip.setName(objectName);
        if constexpr (std::is_base_of_v<MixerBase, Strip>)
            strip.setStripName(displayName);
        else
            strip.setChannelNameDefault(displayName);
        strip.setSaveNotify(false);
    };
    entry.setUp = [&strip, setUp] {
        if (setUp)
            setUp(strip);
        else
            strip.setFont(font());
    };
    entry.deviceSlots = std::move(deviceSlots);
    return entry;
}

template <typename Band>
void PanelBuilder::setUpBand(Band& band, const PanelBand& spec)
{
    band.setName(spec.name);
    if (spec.afterName)
        spec.afterName();
    band.setAdditionPercents(90, 25);
    band.setBorderVisible(false);
    band.setAdditionVisible(spec.hideable);
    band.setFont(font());
    if (spec.afterSetUp)
        spec.afterSetUp();
}

template <typename Band>
void PanelBuilder::build(Band& band, const PanelBand& spec, const QList<PanelStrip>& strips)
{
    setUpBand(band, spec);
    if (spec.reportsToDevice)
        connectToDevice(&band, spec.slot);
    setUpStrips(strips);
    if constexpr (std::is_same_v<Band, FieldMixerS1M1>) {
        QList<MixerBase*> mixers;
        for (const PanelStrip& entry : strips)
            mixers.append(static_cast<MixerBase*>(entry.widget));
        band.setWidgetList(mixers);
    } else {
        band.setWidgetList(widgets(strips));
    }
    if (spec.visibleDefaults)
        spec.visibleDefaults();
    else if constexpr (!std::is_same_v<Band, FieldMixerS1M1>)
        band.setVisibleListDefault(widgets(strips));
    registerObservers(band, band, strips);
}
