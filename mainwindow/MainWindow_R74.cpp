#include "mainwindow/MainWindow_R74.h"

#include "app/AppSettingsSubject.h"
#include "app/GlobalFont.h"
#include "update/FirmwareUpdaterSelector.h"

#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

struct PageTitle {
    const char* objectName;
    const char* english;
    const char* chinese;
};

const PageTitle kPages[] = {
    { "PageUpgd", "Firmware upgrade", "固件升级" },
    { "PageFcty", "Factory", "工厂模式" },
    { "PageMble", "Mobile mode", "手机模式" },
    { "PageLive", "Live streaming mode", "直播模式" },
    { "PageTyro", "Easy mode", "简易模式" },
    { "PageProf", "Pro audio mode", "专业音频模式" },
};

const char* const kPageIdKey = "R74/PageID";
constexpr int kPlaceholderWidth = 1100;
constexpr int kPlaceholderHeight = 645;

QLabel* placeholderLabel(const QString& text, const char* colour, int pointSize)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(QLatin1String(colour)));
    QFont font = GlobalFont::instance().getFont();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

} // namespace

MainWindow_R74::MainWindow_R74(QWidget* parent)
    : MainWindow_Base(parent)
{
    setStyleSheet("background-color: rgb(0, 0, 0);");
    statusBar()->setStyleSheet("QStatusBar {   background-color: rgb(31, 31, 31);   color: white;}QSizeGrip {"
                               "   image: none;   background-color: rgb(31, 31, 31);   width: 16px;   height: 16px;}");
    setFont(GlobalFont::instance().getFont());
    buildPages();
    resize(kPlaceholderWidth, kPlaceholderHeight);

    QSettings settings;
    if (!settings.contains(kPageIdKey))
        settings.setValue(kPageIdKey, int(PageLive));

    connect(&mDeviceR74, &DeviceType1::newFrameReceived, this, &MainWindow_R74::in_mDevice_newFrameReceived,
        Qt::UniqueConnection);
    connect(&AppSettingsSubject::instance(), &AppSettingsSubject::attributeChanged, this,
        [this](const QString&, const QString& attribute, const QString& value) {
            if (attribute == "ModifyLanguage")
                setLanguage(value);
        });
    setDevice(&mDeviceR74, "R74");
    mHeartBeatEnabled = true;
    FirmwareUpdaterSelector::set(0);
}

MainWindow_R74::~MainWindow_R74() = default;

// Until the mode pages exist, each page shows the model and its name.
void MainWindow_R74::buildPages()
{
    mPages = new QStackedWidget(this);
    mPages->setObjectName("stackedWidget");
    for (const PageTitle& page : kPages) {
        auto* widget = new QWidget;
        widget->setObjectName(page.objectName);
        auto* layout = new QVBoxLayout(widget);
        layout->addStretch(5);
        layout->addWidget(placeholderLabel("R74", "rgb(255, 255, 255)", 40));
        QLabel* title = placeholderLabel(QString::fromUtf8(page.english), "rgb(102, 102, 102)", 18);
        layout->addWidget(title);
        layout->addStretch(6);
        mPages->addWidget(widget);
        mPageTitles << title;
    }
    mPages->setCurrentIndex(PageMble);
    setCentralWidget(mPages);
}

void MainWindow_R74::setLanguage(const QString& language)
{
    if (language != "English" && language != "Chinese")
        return;
    for (int index = 0; index < mPageTitles.size(); ++index)
        mPageTitles.at(index)->setText(
            QString::fromUtf8(language == "English" ? kPages[index].english : kPages[index].chinese));
}

void MainWindow_R74::setPage(int mode)
{
    if (mode < PageUpgd || mode > PageProf)
        return;
    mMode = mode;
    mPages->setCurrentIndex(mode);
    if (mode == PageLive || mode == PageTyro)
        QSettings().setValue(kPageIdKey, mode);
}

void MainWindow_R74::setStartPage(int result)
{
    switch (result) {
    case ResultNoDevice:
        setPage(PageFcty);
        break;
    case 1:
        setPage(PageMble);
        break;
    case 2:
        // Mode 2 serves the Live and the Easy page; the last one shown wins.
        setPage(QSettings().value(kPageIdKey).toInt() == PageTyro ? PageTyro : PageLive);
        break;
    case 3:
        setPage(PageProf);
        break;
    default:
        break;
    }
}

void MainWindow_R74::sendAuth()
{
    mDeviceR74.in_fieldSystem_attributeChanged("MainWindow", "Auth", "1");
}

void MainWindow_R74::sendHeartBeat()
{
    mDeviceR74.in_fieldSystem_attributeChanged("MainWindow", "HeartBeat", "1");
}

void MainWindow_R74::stopFrameReceiving()
{
    disconnect(&mDeviceR74, &DeviceType1::newFrameReceived, this, &MainWindow_R74::in_mDevice_newFrameReceived);
}

void MainWindow_R74::onHeartBeatLost()
{
}

void MainWindow_R74::handleUSBAudioAttribute(QString, QString)
{
}

void MainWindow_R74::in_mDevice_newFrameReceived(DeviceType1::FrameInfo frame)
{
    switch (frame.id & 0xFFFF) {
    case AuthParameter:
        takeAuthReply(frame.value);
        break;
    case HeartBeatParameter:
        markFrameReceived();
        break;
    case FirstInputLevelParameter:
        countFrame();
        break;
    default:
        break;
    }
}
