// The page builders of the R74 window: each names the strips of one panel of
// one page and registers them with the page's workspace observers and the
// settings subject, in panel order.

#include "mainwindow/MainWindow_R74.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "mainwindow/MainWindow_R74Form.h"
#include "settings/R74_PrivateWidget2.h"
#include "settings/R74_PrivateWidget5.h"

namespace {

struct StripName {
    const char* objectName;
    const char* displayName;
};

template <typename Strip>
void nameStrip(Strip& strip, const StripName& name)
{
    strip.setName(name.objectName);
    strip.setChannelNameDefault(name.displayName);
    strip.setSaveNotify(false);
    strip.setFont(GlobalFont::instance().getFont());
}

// Names the strips in panel order, then registers their workspace observers
// with the page and their settings observers with the subject.
template <typename... Strips>
void buildStrips(QList<WorkspaceObserver*>& observers, std::initializer_list<StripName> names, Strips&... strips)
{
    const StripName* name = names.begin();
    (nameStrip(strips, *name++), ...);
    (observers.append(static_cast<WorkspaceObserver*>(&strips)), ...);
    AppSettingsSubject::instance().addObservers({ static_cast<AppSettingsObserver*>(&strips)... });
}

} // namespace

void MainWindow_R74::initConfigMenu(PresetMenuBase* menu, const QString& name, QList<WorkspaceObserver*>& observers)
{
    menu->setName(name);
    menu->setFont(GlobalFont::instance().getFont());
    connect(menu, SIGNAL(attributeChanged(QString, QString, QString)), &mDeviceR74,
        SLOT(in_Others_attributeChanged(QString, QString, QString)), Qt::UniqueConnection);
    observers.append(menu);
    AppSettingsSubject::instance().addObservers({ menu });
}

// ---- Mobile page -----------------------------------------------------------------

void MainWindow_R74::initMbleFieldInput()
{
    buildStrips(mObserverListMble,
        { { "Input_IN1", "IN 1" }, { "Input_IN2", "IN 2" }, { "Input_AUX", "AUX" }, { "Input_BT", "BT" },
            { "Input_OTGIN", "OTG IN" }, { "Input_PB12", "Playback 1/2" } },
        mMbleInputIN1, mMbleInputIN2, mMbleInputAUX, mMbleInputBT, mMbleInputOTGIN, mMbleInputPB12);
}

void MainWindow_R74::initMbleFieldEffect()
{
    buildStrips(mObserverListMble, { { "Effect_NC", "NC" }, { "Effect_Reverb", "Reverb" } }, mMbleEffectNC,
        mMbleEffectReverb);
}

void MainWindow_R74::initMbleFieldOutput()
{
    buildStrips(mObserverListMble,
        { { "Output_HP", "HP OUT" }, { "Output_OTGOUT", "OTG OUT" }, { "Output_LB12", "Recording" } }, mMbleOutputHP,
        mMbleOutputOTGOUT, mMbleOutputLB12);
}

void MainWindow_R74::initMbleConfigMenu()
{
    initConfigMenu(ui->PageMbleWidgetConfigMenu, "ConfigMenuMble", mObserverListMble);
}

// ---- Live page -------------------------------------------------------------------

void MainWindow_R74::initLiveFieldInput()
{
    buildStrips(mObserverListLive,
        { { "Input_IN1", "IN 1" }, { "Input_IN2", "IN 2" }, { "Input_AUX", "AUX" }, { "Input_BT", "BT" },
            { "Input_OTGIN", "OTG IN" } },
        mLiveInputIN1, mLiveInputIN2, mLiveInputAUX, mLiveInputBT, mLiveInputOTGIN);
}

void MainWindow_R74::initLiveFieldEffect()
{
    buildStrips(mObserverListLive, { { "Effect_Integration", "Effect_Integration" } }, mLiveEffectIntegration);
    mLiveEffectIntegration.setStateFlag(false);
}

void MainWindow_R74::initLiveFieldLoopback()
{
    buildStrips(mObserverListLive,
        { { "Loopback_LB12", "Loopback 1/2" }, { "Loopback_LB34", "Loopback 3/4" },
            { "Loopback_LB56", "Loopback 5/6" }, { "Loopback_LB78", "Loopback 7/8" } },
        mLiveLoopbackLB12, mLiveLoopbackLB34, mLiveLoopbackLB56, mLiveLoopbackLB78);
}

void MainWindow_R74::initLiveFieldOutput()
{
    buildStrips(mObserverListLive, { { "Output_HP", "HP" }, { "Output_OTGOUT", "OTG OUT" } }, mLiveOutputHP,
        mLiveOutputOTGOUT);
}

void MainWindow_R74::initLiveConfigMenu()
{
    initConfigMenu(ui->PageLiveWidgetConfigMenu, "ConfigMenuLive", mObserverListLive);
}

// ---- Easy page -------------------------------------------------------------------

void MainWindow_R74::initTyroFieldTop()
{
    buildStrips(mObserverListTyro,
        { { "Input_IN1", "IN1" }, { "Input_IN2", "IN2" }, { "Input_AUX", "AUX" }, { "Input_BT", "BT" },
            { "Input_OTGIN", "OTG IN" }, { "Mixer_PB12", "Playback 1/2" }, { "Mixer_PB34", "Playback 3/4" } },
        mTyroInputIN1, mTyroInputIN2, mTyroInputAUX, mTyroInputBT, mTyroInputOTGIN, mTyroMixerPB12, mTyroMixerPB34);
}

void MainWindow_R74::initTyroFieldBottom()
{
    buildStrips(mObserverListTyro,
        { { "ConfigMenuTyro", "ConfigMenu" }, { "Effect", "Effect" }, { "Loopback_LB12", "Loopback 1/2" },
            { "Output_HP", "HP" }, { "Output_OTGOUT", "OTG OUT" } },
        mTyroConfigMenu, mTyroEffect, mTyroLoopbackLB12, mTyroOutputHP, mTyroOutputOTGOUT);
}

// ---- Pro page --------------------------------------------------------------------

void MainWindow_R74::initProfFieldInput()
{
    buildStrips(mObserverListProf,
        { { "Input_IN1", "IN 1" }, { "Input_IN2", "IN 2" }, { "Input_AUX", "AUX" }, { "Input_BT", "BT" },
            { "Input_OTGIN", "OTG IN" } },
        mProfInputIN1, mProfInputIN2, mProfInputAUX, mProfInputBT, mProfInputOTGIN);
}

void MainWindow_R74::initProfFieldLoopback()
{
    buildStrips(mObserverListProf,
        { { "Loopback_LB12", "Loopback 1/2" }, { "Loopback_LB34", "Loopback 3/4" },
            { "Loopback_LB56", "Loopback 5/6" }, { "Loopback_LB78", "Loopback 7/8" } },
        mProfLoopbackLB12, mProfLoopbackLB34, mProfLoopbackLB56, mProfLoopbackLB78);
}

void MainWindow_R74::initProfFieldOutput()
{
    buildStrips(mObserverListProf, { { "Output_HP", "HP" }, { "Output_OTGOUT", "OTG OUT" } }, mProfOutputHP,
        mProfOutputOTGOUT);
}

void MainWindow_R74::initProfConfigMenu()
{
    initConfigMenu(ui->PageProfWidgetConfigMenu, "ConfigMenuProf", mObserverListProf);
}
