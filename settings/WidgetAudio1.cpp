/*
 * Fills two drop-down lists and a switch with the device's audio settings and passes the user's
 * choices to the driver. Values come in through the setters, which change only the controls.
 * Choices go out through handlers tied to activated and clicked, which Qt emits for user action
 * and not for changes made in code, so filling a list sends nothing to the driver. A handler asks
 * the driver first, puts the control back on a refusal and ends with attributeChanged.
 */
#include "settings/WidgetAudio1.h"

#include "driver/USBAudioAPI.h"
#include "widgets/controls/ComboBoxS1M3.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

WidgetAudio1::WidgetAudio1(QWidget* parent, const QString& name)
    : SettingsPage("WidgetAudio1", 3, { 22, 90, 132 }, parent, name)
{
    const QList<QLabel*> labels = addIconRows({ "sample", "bufferSize", "safe" });
    mSampleRate = addComboBox(1, "comboBox1");
    mBufferSize = addComboBox(2, "comboBox2");
    mSafeMode = addSwitch(3, "button3");
    addText(labels.at(0), "Sample Rate", "采样率");
    addText(labels.at(1), "Buffer Size", "缓冲区大小");
    addText(labels.at(2), "Safe mode", "安全模式");

    connect(mSampleRate, &QComboBox::activated, this, &WidgetAudio1::chooseSampleRate);
    connect(mBufferSize, &QComboBox::activated, this, &WidgetAudio1::chooseBufferSize);
    connect(mSafeMode, &QPushButton::clicked, this, &WidgetAudio1::switchSafeMode);
}

void WidgetAudio1::refill(ComboBoxS1M3* box, const QList<unsigned>& values, unsigned current, const QString& unit)
{
    box->clear();
    for (unsigned value : values) {
        const QString data = QString::number(value);
        // The number as text is the item's key and the unit is only shown, so 44100, 48000, 44100
        // gives two items, the first reading "44100 Hz" with data "44100".
        if (box->findData(data) < 0)
            box->addItem(data + unit, data);
    }
    selectData(box, QString::number(current));
}

void WidgetAudio1::setSampleRateList(const QList<unsigned>& rates, unsigned current)
{
    refill(mSampleRate, rates, current, " Hz");
    // Read back from the box and not taken from current, because the box shows another item when
    // the list lacks current; an empty list gives an empty string.
    mShownSampleRate = mSampleRate->currentData().toString();
}

void WidgetAudio1::setBufferSizeList(const QList<unsigned>& sizes, unsigned current)
{
    refill(mBufferSize, sizes, current, QString());
    mShownBufferSize = mBufferSize->currentData().toString();
}

void WidgetAudio1::setSafeMode(bool on)
{
    mSafeMode->setChecked(on);
}

void WidgetAudio1::chooseSampleRate(int index)
{
    const QString rate = mSampleRate->itemData(index).toString();
    if (USBAudioAPI::instance().setSampleRateOfActiveDevice(rate.toUInt())) {
        mShownSampleRate = rate;
    } else {
        qWarning() << "WidgetAudio1::chooseSampleRate //the driver refused the sample rate" << rate;
        // The box already shows the refused choice, while mShownSampleRate still holds the last
        // rate filled in or accepted.
        selectData(mSampleRate, mShownSampleRate);
    }
    emit attributeChanged(objectName(), "SampleRate", rate);
}

void WidgetAudio1::chooseBufferSize(int index)
{
    const QString size = mBufferSize->itemData(index).toString();
    if (USBAudioAPI::instance().setBufferSizeOfActiveDevice(size.toUInt())) {
        mShownBufferSize = size;
    } else {
        qWarning() << "WidgetAudio1::chooseBufferSize //the driver refused the buffer size" << size;
        selectData(mBufferSize, mShownBufferSize);
    }
    emit attributeChanged(objectName(), "BufferSize", size);
}

void WidgetAudio1::switchSafeMode(bool on)
{
    if (!USBAudioAPI::instance().setSafeModeOfActiveDevice(on)) {
        qWarning() << "WidgetAudio1::switchSafeMode //the driver refused safe mode" << (on ? "on" : "off");
        // The button has toggled before clicked arrives, so !on is the state to return to, and
        // setChecked emits no second clicked.
        mSafeMode->setChecked(!on);
    }
    emit attributeChanged(objectName(), "SafeMode", on ? "1" : "0");
}

void WidgetAudio1::layoutRows()
{
    placeIconRow(1, mSampleRate, listRect(0.2));
    placeIconRow(2, mBufferSize, listRect(0.15));
    placeIconRow(3, mSafeMode, switchRect());
}
