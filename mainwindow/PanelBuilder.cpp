/*
 * Supplies the non-template steps that the header's build template runs for one panel. Strips are
 * named, set up and wired to the device by string-based signal connections, and afterwards the
 * band and strips join the workspace and settings observer lists. The device and the workspace
 * list are held by reference, so both must outlive the builder.
 */
#include "mainwindow/PanelBuilder.h"

#include "app/GlobalFont.h"

namespace {

const char* slotSignature(DeviceSlot slot)
{
    switch (slot) {
    case DeviceSlot::Input:
        // Qt resolves this text at run time, so a renamed device slot still compiles but its
        // connection fails.
        return SLOT(in_fieldInput_attributeChanged(QString, QString, QString));
    case DeviceSlot::Mixer:
        return SLOT(in_fieldMixer_attributeChanged(QString, QString, QString));
    case DeviceSlot::Effect:
        return SLOT(in_fieldEffect_attributeChanged(QString, QString, QString));
    case DeviceSlot::Loopback:
        return SLOT(in_fieldLoopback_attributeChanged(QString, QString, QString));
    case DeviceSlot::Output:
        return SLOT(in_fieldOutput_attributeChanged(QString, QString, QString));
    case DeviceSlot::Others:
        break;
    }
    return SLOT(in_Others_attributeChanged(QString, QString, QString));
}

} // namespace

PanelBuilder::PanelBuilder(QObject& device, QList<WorkspaceObserver*>& observers)
    : mDevice(device)
    , mObservers(observers)
{
}

QFont PanelBuilder::font()
{
    return GlobalFont::instance().getFont();
}

void PanelBuilder::connectToDevice(QObject* sender, DeviceSlot slot) const
{
    // A repeated call for the same sender and slot adds no second connection, so one report is not
    // delivered twice.
    QObject::connect(sender, SIGNAL(attributeChanged(QString, QString, QString)), &mDevice, slotSignature(slot),
        Qt::UniqueConnection);
}

void PanelBuilder::setUpStrips(const QList<PanelStrip>& strips) const
{
    for (const PanelStrip& entry : strips)
        entry.name();
    for (const PanelStrip& entry : strips)
        entry.setUp();
    // Connecting last keeps reports emitted during set-up from reaching the device through these
    // connections.
    for (const PanelStrip& entry : strips)
        for (DeviceSlot slot : entry.deviceSlots)
            connectToDevice(entry.widget, slot);
}

void PanelBuilder::registerObservers(WorkspaceObserver& band, AppSettingsObserver& bandSettings,
    const QList<PanelStrip>& strips) const
{
    mObservers.append(&band);
    QList<AppSettingsObserver*> settings;
    for (const PanelStrip& entry : strips) {
        // With three strips, one lacking a workspace, the band and two strips are appended here,
        // but all three settings observers are collected.
        if (entry.workspace)
            mObservers.append(entry.workspace);
        settings.append(entry.settings);
    }
    AppSettingsSubject::instance().addObserver(&bandSettings);
    AppSettingsSubject::instance().addObservers(settings);
}

QList<QWidget*> PanelBuilder::widgets(const QList<PanelStrip>& strips)
{
    QList<QWidget*> list;
    for (const PanelStrip& entry : strips)
        list.append(entry.widget);
    return list;
}
