#pragma once

#include "device/DeviceR74.h"
#include "editors/CompressorS1M1.h"
#include "editors/EqualizerS1M1.h"
#include "editors/EqualizerS1M2.h"
#include "effects/EffectS1M3.h"
#include "effects/EffectS1M4.h"
#include "effects/EffectS1M5.h"
#include "effects/R74_PrivateWidget1.h"
#include "effects/R74_PrivateWidget3.h"
#include "mainwindow/FrameRouteTable.h"
#include "mainwindow/MainWindow_Base.h"
#include "settings/R74_PrivateWidget7.h"
#include "settings/WidgetAbout1.h"
#include "settings/WidgetAudio1.h"
#include "settings/WidgetSytem1.h"
#include "strips/InputS1M1.h"
#include "strips/InputS1M2.h"
#include "strips/InputS1M3.h"
#include "strips/InputS1M4.h"
#include "strips/InputS1M5.h"
#include "strips/InputS1M6.h"
#include "strips/LoopbackS1M1.h"
#include "strips/LoopbackS1M2.h"
#include "strips/OutputS1M1.h"
#include "strips/OutputS1M3.h"
#include "strips/OutputS1M4.h"
#include "strips/compact/OriginS1M1.h"
#include "strips/compact/OriginS1M10.h"
#include "strips/compact/OriginS1M11.h"
#include "strips/compact/OriginS1M12.h"
#include "strips/compact/OriginS1M13.h"
#include "strips/compact/OriginS1M2.h"
#include "strips/compact/OriginS1M3.h"
#include "strips/compact/OriginS1M4.h"
#include "strips/compact/OriginS1M6.h"
#include "strips/compact/OriginS1M7.h"
#include "strips/compact/OriginS1M8.h"
#include "strips/compact/OriginS1M9.h"
#include "strips/mixer/MixerS1M2.h"
#include "strips/mixer/MixerS1M3.h"
#include "strips/mixer/MixerS1M4.h"
#include "widgets/controls/TabWidgetS1M1.h"
#include "widgets/display/FramelessWindow.h"
#include "widgets/display/GIFViewer.h"
#include "widgets/display/MessageBoxS3M1.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <memory>

class FieldHeadS1M1;
class MainWindow_R74Form;
class PresetMenuBase;
class QSplitter;
class WorkspaceObserver;

// The R74's main window. It owns the device object, every widget of its six
// stacked pages (each page's strips are members, built into their panels by
// the page builders), the settings dialog with its four pages and the editor
// dialogs. It authenticates, keeps the heartbeat, switches the mode pages
// with their workspaces, lays each page out and remembers the layout, and
// hands update requests over to the connector.
class MainWindow_R74 : public MainWindow_Base
{
    Q_OBJECT

public:
    enum Page { PageUpgd = 0, PageFcty = 1, PageMble = 2, PageLive = 3, PageTyro = 4, PageProf = 5 };

    static constexpr int AuthParameter = 0x1101;
    static constexpr int HeartBeatParameter = 0x1124;
    static constexpr int FirstInputLevelParameter = 0x2101;
    // How long the busy spinner shows at most after an authentication reply.
    static constexpr int BusySpinnerTimeoutMs = 10000;

    // The bound of making the device active again after it entered its
    // firmware-update mode.
    static constexpr int ReactivateTimeoutMs = 5000;
    static constexpr int ReactivatePauseMs = 50;

    explicit MainWindow_R74(QWidget* parent = nullptr);
    ~MainWindow_R74() override;

    void setPage(int mode);
    int mode() const { return mMode; }
    DeviceR74& device() { return mDeviceR74; }
    // The workspace observers of a mode page (empty for the others).
    const QList<WorkspaceObserver*>& observerList(int mode) const;

    // The firmware-update hand-over: asks the device to enter its update
    // mode, ends the link, waits for the device to drop off and come back,
    // then reports "UpdateFirmware" (or "Disconnected" when it never does).
    void handOverFirmwareUpdate(const QString& objectName, const QString& value);

    // The busy spinner shown after an authentication reply.
    FramelessWindow& busyDialog() { return mBusyDialog; }
    // The firmware-update offer while it is open.
    MessageBoxS3M1* firmwareOffer() const { return mFirmwareOffer; }

public slots:
    void in_mDevice_newFrameReceived(DeviceType1::FrameInfo frame);
    void on_PageFctyPushButton1_clicked();
    void on_PageFctyPushButton2_clicked();

protected:
    void sendAuth() override;
    void sendHeartBeat() override;
    void setStartPage(int result) override;
    void stopFrameReceiving() override;
    void onHeartBeatLost() override;
    void handleUSBAudioAttribute(QString attribute, QString value) override;

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct PageLayout;
    struct PageWorkspace;

    void setupUi();
    void initSettingsDialog();
    void initSettingsPages();
    void initEditorDialogs();
    void installHandlers();
    void initFieldHead(FieldHeadS1M1* head);
    void initConfigMenu(PresetMenuBase* menu, const QString& name, QList<WorkspaceObserver*>& observers);

    void initMbleFieldInput();
    void initMbleFieldEffect();
    void initMbleFieldOutput();
    void initMbleConfigMenu();
    void initLiveFieldInput();
    void initLiveFieldMixer();
    void initLiveFieldEffect();
    void initLiveFieldLoopback();
    void initLiveFieldOutput();
    void initLiveConfigMenu();
    void initTyroFieldTop();
    void initTyroFieldBottom();
    void initProfFieldInput();
    void initProfFieldMixer();
    void initProfFieldLoopback();
    void initProfFieldOutput();
    void initProfConfigMenu();

    void showModePage(const PageWorkspace& page, QList<WorkspaceObserver*>& observers);
    void showEasyPage();
    void joinCompressor(QList<WorkspaceObserver*>& observers);
    void renameOlderEqualizerFiles();
    void sendEasyRouting();

    void layoutPageMble();
    void layoutPageLive();
    void layoutPageProf();
    void layoutPage(const PageLayout& layout);
    void showStackPage(int index);
    void settleShownPage();
    void layoutShownPage();
    void applySpacings(int spacing);
    void rememberShownWidth();
    void saveSplitter(QSplitter* splitter, const char* key);

    void in_SettingsAbout_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    void in_SettingsDevice_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    void in_Ducking_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    void in_EqualizerIN1_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    void in_EqualizerIN2_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    void in_EqualizerHP_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    // The EQ buttons of one input's strips on the Mobile, Live and Pro pages.
    template <typename Mobile, typename Live, typename Pro>
    static void showInputEq(Mobile& mobile, Live& live, Pro& pro, bool on)
    {
        mobile.setEq(on);
        live.setEQ(on);
        pro.setEQ(on);
    }
    void in_Compressor_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    void in_AppSettings_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    void in_FieldHead_attributeChanged(const QString& objectName, const QString& attribute, const QString& value);
    void changeScaleFactor(const QString& value);
    void changeLanguage(const QString& language);

    // Device reports, one handler per parameter group (MainWindow_R74Frames.cpp).
    void handleFrameSystem(const DeviceType1::FrameInfo& frame);
    void handleFrameInput(const DeviceType1::FrameInfo& frame);
    void handleFrameOutput(const DeviceType1::FrameInfo& frame);
    void handleFrameMixer(const DeviceType1::FrameInfo& frame);
    void handleFrameEffect(const DeviceType1::FrameInfo& frame);
    void handleFrameEqualizerIN(const DeviceType1::FrameInfo& frame);
    void handleFrameEqualizerHP(const DeviceType1::FrameInfo& frame);
    void showBusySpinner();
    void hideBusySpinner();
    QRect busySpinnerGeometry();
    void takeFirmwareVersionPart(int item, int value);
    void checkFirmwareVersion(const QString& version);
    void offerFirmwareUpdate(const QString& current, const QString& available);
    void onFirmwareOfferFinished(int result);
    // A strip of a mode page found by its object name among the page's
    // workspace observers.
    QObject* pageStrip(int mode, const QString& name) const;
    bool isBalanceChange(int id, int value);
    void levelToLoopbacks(const QString& source, bool left, bool right, int level);
    void buildFrameRoutes();
    void buildInputRoutes();
    void buildOutputRoutes();
    void buildLoopbackRoutes();
    void buildMixerRoutes();
    void buildEffectRoutes();
    void buildCompressorRoutes();

    std::unique_ptr<MainWindow_R74Form> ui;
    DeviceR74 mDeviceR74;
    TabWidgetS1M1 mSettingsDialog;
    WidgetSytem1 mSettingsSystem;
    WidgetAudio1 mSettingsAudio;
    WidgetAbout1 mSettingsAbout;
    R74_PrivateWidget7 mSettingsDevice;
    int mMode = PageLive;
    QList<WorkspaceObserver*> mObserverListMble;
    QList<WorkspaceObserver*> mObserverListLive;
    QList<WorkspaceObserver*> mObserverListTyro;
    QList<WorkspaceObserver*> mObserverListProf;
    QList<int> mFirmwareVersionParts = QList<int>(6, 0);
    // The device's last reports of the IN 1 and IN 2 balances, by identifier.
    QHash<int, int> mBalanceReports;
    R74_PrivateWidget1 mDucking;
    EqualizerS1M2 mEqualizerIN1;
    EqualizerS1M2 mEqualizerIN2;
    EqualizerS1M1 mEqualizerHP;
    CompressorS1M1 mCompressor;
    FramelessWindow mBusyDialog;
    GIFViewer mBusyViewer { nullptr, 0, {} };

    // Mobile page.
    OriginS1M10 mMbleInputIN1 { nullptr, QString() };
    OriginS1M11 mMbleInputIN2 { nullptr, QString() };
    OriginS1M12 mMbleInputAUX { nullptr, QString() };
    OriginS1M12 mMbleInputBT { nullptr, QString() };
    OriginS1M12 mMbleInputOTGIN { nullptr, QString() };
    OriginS1M12 mMbleInputPB12 { nullptr, QString() };
    EffectS1M3 mMbleEffectNC { nullptr, QString() };
    EffectS1M5 mMbleEffectCompressor;
    EffectS1M4 mMbleEffectReverb { nullptr, QString() };
    OriginS1M13 mMbleOutputHP { nullptr, QString() };
    OriginS1M13 mMbleOutputOTGOUT { nullptr, QString() };
    OriginS1M13 mMbleOutputLB12 { nullptr, QString() };

    // Live page.
    InputS1M1 mLiveInputIN1 { nullptr, QString() };
    InputS1M2 mLiveInputIN2 { nullptr, QString() };
    InputS1M3 mLiveInputAUX { nullptr, QString() };
    InputS1M3 mLiveInputBT { nullptr, QString() };
    InputS1M3 mLiveInputOTGIN { nullptr, QString() };
    MixerS1M3 mLiveMixerIN12 { nullptr, QString() };
    MixerS1M2 mLiveMixerAUX { nullptr, QString() };
    MixerS1M2 mLiveMixerBT { nullptr, QString() };
    MixerS1M2 mLiveMixerOTGIN { nullptr, QString() };
    MixerS1M2 mLiveMixerFX { nullptr, QString() };
    MixerS1M2 mLiveMixerPB12 { nullptr, QString() };
    MixerS1M2 mLiveMixerPB34 { nullptr, QString() };
    MixerS1M2 mLiveMixerPB56 { nullptr, QString() };
    MixerS1M2 mLiveMixerPB78 { nullptr, QString() };
    MixerS1M2 mLiveMixerPB910 { nullptr, QString() };
    R74_PrivateWidget3 mLiveEffectIntegration { nullptr, QString() };
    LoopbackS1M1 mLiveLoopbackLB12 { nullptr, QString() };
    LoopbackS1M1 mLiveLoopbackLB34 { nullptr, QString() };
    LoopbackS1M1 mLiveLoopbackLB56 { nullptr, QString() };
    LoopbackS1M1 mLiveLoopbackLB78 { nullptr, QString() };
    OutputS1M1 mLiveOutputHP { nullptr, QString() };
    OutputS1M1 mLiveOutputOTGOUT { nullptr, QString() };

    // Easy page.
    OriginS1M1 mTyroInputIN1 { nullptr, QString() };
    OriginS1M2 mTyroInputIN2 { nullptr, QString() };
    OriginS1M9 mTyroInputAUX { nullptr, QString() };
    OriginS1M9 mTyroInputBT { nullptr, QString() };
    OriginS1M9 mTyroInputOTGIN { nullptr, QString() };
    OriginS1M8 mTyroMixerPB12 { nullptr, QString() };
    OriginS1M8 mTyroMixerPB34 { nullptr, QString() };
    OriginS1M3 mTyroConfigMenu { nullptr, QString() };
    OriginS1M4 mTyroEffect { nullptr, QString() };
    OriginS1M7 mTyroLoopbackLB12 { nullptr, QString() };
    OriginS1M6 mTyroOutputHP { nullptr, QString() };
    OriginS1M6 mTyroOutputOTGOUT { nullptr, QString() };

    // Pro page.
    InputS1M4 mProfInputIN1 { nullptr, QString() };
    InputS1M5 mProfInputIN2 { nullptr, QString() };
    InputS1M6 mProfInputAUX { nullptr, QString() };
    InputS1M6 mProfInputBT { nullptr, QString() };
    InputS1M6 mProfInputOTGIN { nullptr, QString() };
    MixerS1M4 mProfMixerIN12 { nullptr, QString() };
    MixerS1M4 mProfMixerAUX { nullptr, QString() };
    MixerS1M4 mProfMixerBT { nullptr, QString() };
    MixerS1M4 mProfMixerOTGIN { nullptr, QString() };
    MixerS1M4 mProfMixerPB12 { nullptr, QString() };
    MixerS1M4 mProfMixerPB34 { nullptr, QString() };
    MixerS1M4 mProfMixerPB56 { nullptr, QString() };
    MixerS1M4 mProfMixerPB78 { nullptr, QString() };
    MixerS1M4 mProfMixerPB910 { nullptr, QString() };
    LoopbackS1M2 mProfLoopbackLB12 { nullptr, QString() };
    LoopbackS1M2 mProfLoopbackLB34 { nullptr, QString() };
    LoopbackS1M2 mProfLoopbackLB56 { nullptr, QString() };
    LoopbackS1M2 mProfLoopbackLB78 { nullptr, QString() };
    OutputS1M4 mProfOutputHP { nullptr, QString() };
    OutputS1M3 mProfOutputOTGOUT { nullptr, QString() };

    // Whether a "ModifyScaleFactor" has reached this window: the first one
    // (caused by its own authentication) keeps the remembered layout.
    bool mScaleFactorSeen = false;
    // Where each report of the input, output, loopback, mixer and effect
    // groups goes, built once the strips exist.
    FrameRouteTable mFrameRoutes;
    QPointer<MessageBoxS3M1> mFirmwareOffer;
};
