/*
 * An effect strip with a channel and type button cluster, a gain dial, a volume meter and a mute
 * button. Clicks and dial moves are handed to the base's store helpers, and showStored brings
 * stored values back to the controls. apply passes each value to StripSend::changed together with
 * its mLast cache, so that only changes go out; resetCaches clears those caches.
 */
#include "effects/EffectS1M1.h"

#include "app/WorkspaceNumber.h"
#include "strips/StripFrameForm.h"
#include "strips/StripSend.h"
#include "widgets/controls/DialS1M3.h"
#include "widgets/controls/PushButtonS1M7.h"
#include "widgets/display/VolumeMeterS1M1.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kChannelKey = QStringLiteral("NCChannel");
const QString kTypeKey = QStringLiteral("NCType");
const QString kGainKey = QStringLiteral("GAIN");
const QString kMuteKey = QStringLiteral("MUTE");

// Both directions use this one table, storing a clicked button and showing a stored word, so they
// cannot disagree about the words. It is built once, at the first call.
const QList<EffectStrip::WordGroup>& wordGroups()
{
    static const QList<EffectStrip::WordGroup> groups {
        { kChannelKey, { "IN1", "IN2", "IN12" }, PushButtonS1M4::buttonIN1 },
        { kTypeKey, { "OFF", "NC1", "NC2", "NC3" }, PushButtonS1M4::buttonOFF },
    };
    return groups;
}

// Turns a button id into the cluster's matching setter, as each button has its own. Any id outside
// the two groups is ignored.
void selectButton(PushButtonS1M4& cluster, int button)
{
    switch (button) {
    case PushButtonS1M4::buttonIN1:
        cluster.setStateIN1(true);
        break;
    case PushButtonS1M4::buttonIN2:
        cluster.setStateIN2(true);
        break;
    case PushButtonS1M4::buttonIN12:
        cluster.setStateIN12(true);
        break;
    case PushButtonS1M4::buttonOFF:
        cluster.setStateOFF(true);
        break;
    case PushButtonS1M4::buttonNC1:
        cluster.setStateNC1(true);
        break;
    case PushButtonS1M4::buttonNC2:
        cluster.setStateNC2(true);
        break;
    case PushButtonS1M4::buttonNC3:
        cluster.setStateNC3(true);
        break;
    default:
        break;
    }
}

} // namespace

namespace Ui {

// frame must stay the first member: members are initialised in declaration order, and the other
// widgets take it as their parent.
struct EffectS1M1 {
    explicit EffectS1M1(QWidget* form)
        : frame(StripFrameForm::build(form, QSize(140, 280), QSize(80, 220)))
        , pushButtonClose(new QPushButton(frame))
        , lineEdit(new QLineEdit(frame))
        , widgetPushButtonGroup1(new PushButtonS1M4(frame))
        , widgetVolumeMeter(new VolumeMeterS1M1(frame))
        , widgetDial(new DialS1M3(frame))
        , widgetPushButtonGroup2(new PushButtonS1M7(frame))
    {
        pushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
        lineEdit->setObjectName(QStringLiteral("lineEdit"));
        lineEdit->setAlignment(Qt::AlignCenter);
        widgetPushButtonGroup1->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
        widgetVolumeMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
        widgetDial->setObjectName(QStringLiteral("widgetDial"));
        widgetPushButtonGroup2->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    }

    QFrame* frame;
    QPushButton* pushButtonClose;
    QLineEdit* lineEdit;
    PushButtonS1M4* widgetPushButtonGroup1;
    VolumeMeterS1M1* widgetVolumeMeter;
    DialS1M3* widgetDial;
    PushButtonS1M7* widgetPushButtonGroup2;
};

} // namespace Ui

EffectS1M1::EffectS1M1(QWidget* parent, const QString& name)
    : EffectStrip(parent, name)
    , ui(new Ui::EffectS1M1(this))
{
    resize(minimumSize());
    attachColumn({ ui->lineEdit, ui->pushButtonClose, ui->widgetPushButtonGroup1, ui->widgetVolumeMeter,
                   ui->widgetDial, ui->widgetPushButtonGroup2 });
    // The range is set before valueChanged is connected, so setting it up cannot store a gain.
    // showStored reads the limits and the default back from the dial, which makes this the one
    // place to change them.
    ui->widgetDial->setRange(-90, 0).setDefault(0).setShowMinusInfinity(true);
    connect(ui->widgetPushButtonGroup1, &PushButtonS1M4::buttonStateChanged, this,
            &EffectS1M1::in_widgetPushButtonGroup1_buttonStateChanged, Qt::UniqueConnection);
    connect(ui->widgetDial, &DialS1M3::valueChanged, this, &EffectS1M1::in_widgetDial_valueChanged,
            Qt::UniqueConnection);
}

// The child widgets outlive this destructor, as the QWidget base destroys them later.
// Disconnecting first keeps a late signal from reaching slots of an object already partly gone.
// Deleting ui frees just the struct of pointers, not the widgets.
EffectS1M1::~EffectS1M1()
{
    disconnect(ui->widgetPushButtonGroup1, nullptr, this, nullptr);
    disconnect(ui->widgetDial, nullptr, this, nullptr);
    delete ui;
}

// The button's id alone decides which key and word are stored; the state flag is not used.
void EffectS1M1::in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M4::ButtonID button, bool)
{
    storeWordOfButton(wordGroups(), button);
}

void EffectS1M1::in_widgetDial_valueChanged(float value)
{
    storeAndApply(kGainKey, value);
}

// The gain default of 0 matches the dial's own default, so change the two together.
StripLoad::Defaults EffectS1M1::keyDefaults() const
{
    return { { kChannelKey, QStringLiteral("IN1") },
             { kTypeKey, QStringLiteral("OFF") },
             { kGainKey, 0 },
             { kMuteKey, false } };
}

void EffectS1M1::resetCaches()
{
    mLastNCChannel.reset();
    mLastNCType.reset();
    mLastMute.reset();
    mLastGain.reset();
}

void EffectS1M1::showStored()
{
    showStoredWords(wordGroups(), [this](int button) { selectButton(*ui->widgetPushButtonGroup1, button); });
    // The dial's limits and default go along with the key, so the stored number is read against
    // the range the dial can show.
    ui->widgetDial->setValue(float(WorkspaceNumber::read(*this, kGainKey, double(ui->widgetDial->minimum()),
        double(ui->widgetDial->maximum()), double(ui->widgetDial->defaultValue()))));
    ui->widgetPushButtonGroup2->setStateMUTE(loadValue(kMuteKey).toBool());
}

// A disabled strip still sends its gain but is forced to mute. With the mute button off, disabling
// sends MUTE as 1, and the next apply after enabling sends 0. Channel and type come from the
// stored values, gain and mute from the controls.
void EffectS1M1::apply()
{
    if (!isLoaded())
        return;
    if (isStripEnabled()) {
        // While the strip is disabled these two are skipped and their caches stay as they are, so
        // a choice made meanwhile still counts as a change at the first apply after enabling.
        StripSend::changed(*this, mLastNCChannel, kChannelKey, loadValue(kChannelKey).toString());
        StripSend::changed(*this, mLastNCType, kTypeKey, loadValue(kTypeKey).toString());
    }
    StripSend::changed(*this, mLastGain, kGainKey, ui->widgetDial->value());
    const bool mute = !isStripEnabled() || ui->widgetPushButtonGroup2->getStateMUTE();
    StripSend::changed(*this, mLastMute, kMuteKey, int(mute));
}

void EffectS1M1::layoutStrip()
{
    layoutColumn(ui->frame, width(), height());
}
