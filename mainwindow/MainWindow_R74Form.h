#pragma once

class FieldEffectS1M1;
class FieldHeadS1M1;
class FieldHeadS1M2;
class FieldInputS1M1;
class FieldLoopbackS1M1;
class FieldMixerS1M1;
class FieldOriginS1M1;
class FieldOriginS1M2;
class FieldOutputS1M1;
class QFrame;
class QGridLayout;
class QLabel;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QWidget;
class R74_PrivateWidget2;
class R74_PrivateWidget5;

// The widget tree of the R74 window: a stacked widget of six pages (upgrade,
// factory, Mobile, Live, Easy, Pro), each a header over a body of frames,
// splitters and panels, and the status bar. Every member carries its own
// name as object name; the window reaches the pages through these pointers.
// The panels (bands) are created here without a name; the strips are the
// window's own, and its page builders name the panels and put the strips
// into them.
class MainWindow_R74Form
{
public:
    void setupUi(QMainWindow* window);

    QWidget* centralWidget = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QStatusBar* statusBar = nullptr;

    QWidget* PageUpgd = nullptr;
    QGridLayout* gridLayout_12 = nullptr;
    QLabel* PageUpgdLabel1 = nullptr;
    QGridLayout* gridLayout_14 = nullptr;
    QProgressBar* PageUpgdProgressBar = nullptr;
    QLabel* PageUpgdLabel2 = nullptr;

    QWidget* PageFcty = nullptr;
    QGridLayout* gridLayout_23 = nullptr;
    FieldHeadS1M2* PageFctyFieldHead = nullptr;
    QFrame* PageFctyFrameBody = nullptr;
    QGridLayout* gridLayout_19 = nullptr;
    QGridLayout* gridLayout_20 = nullptr;
    QGridLayout* gridLayout_21 = nullptr;
    QLabel* PageFctyLabel = nullptr;
    QGridLayout* gridLayout_22 = nullptr;
    QPushButton* PageFctyPushButton1 = nullptr;
    QPushButton* PageFctyPushButton2 = nullptr;

    QWidget* PageMble = nullptr;
    QGridLayout* gridLayout_13 = nullptr;
    FieldHeadS1M1* PageMbleFieldHead = nullptr;
    QFrame* PageMbleFrameBody = nullptr;
    QGridLayout* gridLayout_16 = nullptr;
    FieldOriginS1M2* PageMbleFieldInput = nullptr;
    QFrame* PageMbleFrameEO = nullptr;
    QGridLayout* gridLayout_15 = nullptr;
    QSplitter* PageMbleSplitterE_O = nullptr;
    FieldEffectS1M1* PageMbleFieldEffect = nullptr;
    FieldOriginS1M2* PageMbleFieldOutput = nullptr;
    R74_PrivateWidget2* PageMbleWidgetConfigMenu = nullptr;

    QWidget* PageLive = nullptr;
    QGridLayout* gridLayout = nullptr;
    FieldHeadS1M1* PageLiveFieldHead = nullptr;
    QSplitter* PageLiveSplitterIE_MLO = nullptr;
    QFrame* PageLiveFrameIE = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    FieldInputS1M1* PageLiveFieldInput = nullptr;
    FieldEffectS1M1* PageLiveFieldEffect = nullptr;
    QFrame* PageLiveFrameMLO = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    FieldMixerS1M1* PageLiveFieldMixer = nullptr;
    QFrame* PageLiveFrameLO = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QSplitter* PageLiveSplitterL_O = nullptr;
    FieldLoopbackS1M1* PageLiveFieldLoopback = nullptr;
    FieldOutputS1M1* PageLiveFieldOutput = nullptr;
    R74_PrivateWidget2* PageLiveWidgetConfigMenu = nullptr;

    QWidget* PageTyro = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    FieldHeadS1M2* PageTyroFieldHead = nullptr;
    QFrame* PageTyroFrameBody = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    FieldOriginS1M1* PageTyroFieldTop = nullptr;
    FieldOriginS1M1* PageTyroFieldBottom = nullptr;

    QWidget* PageProf = nullptr;
    QGridLayout* gridLayout_11 = nullptr;
    FieldHeadS1M1* PageProfFieldHead = nullptr;
    QSplitter* PageProfSplitterIL_MO = nullptr;
    QFrame* PageProfFrameIL = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    FieldInputS1M1* PageProfFieldInput = nullptr;
    FieldLoopbackS1M1* PageProfFieldLoopback = nullptr;
    QFrame* PageProfFrameMO = nullptr;
    QGridLayout* gridLayout_9 = nullptr;
    FieldMixerS1M1* PageProfFieldMixer = nullptr;
    QFrame* PageProfFrameO = nullptr;
    QGridLayout* gridLayout_10 = nullptr;
    FieldOutputS1M1* PageProfFieldOutput = nullptr;
    R74_PrivateWidget5* PageProfWidgetConfigMenu = nullptr;

private:
    void setupUpgradePage();
    void setupFactoryPage();
    void setupMobilePage();
    void setupLivePage();
    void setupEasyPage();
    void setupProPage();
};
