/*
 * Builds a framed column of one or two button menus and forwards their clicks under this widget's
 * object name. The constructor creates the menus through makeMenu, which also connects them. A
 * language change rewrites titles and labels in place, and each resize recomputes the column
 * width, the frame and the menu positions. The scene menu may be null, so code that touches it
 * tests it first.
 */
#include "settings/PresetMenuBase.h"

#include "widgets/controls/MenuS1M1.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr int kFrameWidth = 53;
constexpr int kFrameHeight = 160;

struct ButtonText {
    // Serves as the English label and as the key that relabel hands to setItemText in both
    // languages, so it must equal the name given to addButton.
    const char* name;
    const char* chinese;
};

const ButtonText kSceneButtons[] = { { "Chat", "聊天" }, { "Vocal", "唱歌" } };
const ButtonText kPresetButtons[] = {
    { "Load preset1", "调用配置1" },
    { "Load preset2", "调用配置2" },
    { "Save preset1", "保存配置1" },
    { "Save preset2", "保存配置2" },
};

// Sets the font on each descendant explicitly, because a widget with a font of its own does not
// inherit its parent's. Children that are not widgets are skipped.
void setFontBelow(QWidget* widget, const QFont& font)
{
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child)) {
            childWidget->setFont(font);
            setFontBelow(childWidget, font);
        }
    }
}

template <size_t N>
QStringList namesOf(const ButtonText (&buttons)[N])
{
    QStringList names;
    for (const ButtonText& button : buttons)
        names << button.name;
    return names;
}

template <size_t N>
void relabel(MenuS1M1* menu, const ButtonText (&buttons)[N], bool english)
{
    for (const ButtonText& button : buttons)
        menu->setItemText(button.name, english ? QString(button.name) : QString(button.chinese));
}

} // namespace

PresetMenuBase::PresetMenuBase(bool withScene, QWidget* parent, const QString& name)
    : QWidget(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
    , mFrame(new QWidget(this))
{
    mFrame->setMinimumSize(kFrameWidth, kFrameHeight);
    mFrame->setStyleSheet("background: rgba(31, 31, 31, 1);");
    mFrame->setAttribute(Qt::WA_StyledBackground);
    if (withScene)
        mSceneMenu = makeMenu("Scene", namesOf(kSceneButtons), 30, 70);
    mPresetMenu = makeMenu("User presets", namesOf(kPresetButtons), 18, 82);
    // This sheet also applies to the children; the frame stays dark because its own sheet takes
    // precedence.
    setStyleSheet("background:transparent");
}

PresetMenuBase::~PresetMenuBase() = default;

MenuS1M1* PresetMenuBase::makeMenu(
    const QString& title, const QStringList& buttons, int titlePercent, int buttonsPercent)
{
    auto* menu = new MenuS1M1(mFrame, title);
    for (const QString& button : buttons)
        menu->addButton({ button, button, false });
    menu->setHeightPercents(titlePercent, buttonsPercent);
    menu->setFontRatio(0.5);
    // The menu's own name is dropped. objectName() is read at each click, so a later setName takes
    // effect without a new connection.
    connect(menu, &MenuS1M1::attributeChanged, this,
        [this](const QString&, const QString& button, const QString& value) {
            emit attributeChanged(objectName(), button, value);
        });
    return menu;
}

PresetMenuBase& PresetMenuBase::setName(const QString& name)
{
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
    return *this;
}

PresetMenuBase& PresetMenuBase::setFont(const QFont& font)
{
    setFontBelow(this, font);
    return *this;
}

void PresetMenuBase::settingsChanged(QString, QString attribute, QString value)
{
    // Other settings and unknown languages leave the present labels untouched.
    if (attribute != "Language" || (value != "English" && value != "Chinese"))
        return;
    const bool english = value == "English";
    if (mSceneMenu) {
        mSceneMenu->setTitle(english ? "Scene" : "场景");
        relabel(mSceneMenu, kSceneButtons, english);
    }
    mPresetMenu->setTitle(english ? "User presets" : "用户配置");
    relabel(mPresetMenu, kPresetButtons, english);
}

void PresetMenuBase::loadFromWorkspace()
{
}

void PresetMenuBase::paintEvent(QPaintEvent*)
{
    // A QWidget subclass has to draw PE_Widget itself for its style sheet background to appear.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void PresetMenuBase::resizeEvent(QResizeEvent*)
{
    // The width follows from the height alone, so a further resize event caused by these limits
    // arrives at the same width and the process settles.
    const int side = height() / 3;
    setMinimumWidth(side);
    setMaximumWidth(side);
    // The smaller ratio keeps the whole frame inside. At 160 x 480 the ratios are 3 by height and
    // about 3.02 by width, so 3 wins and the frame becomes about 159 x 480.
    const double scale = std::min(height() / double(kFrameHeight), width() / double(kFrameWidth));
    const double frameWidth = kFrameWidth * scale;
    const double frameHeight = frameWidth / (double(kFrameWidth) / kFrameHeight);
    mFrame->setGeometry(int((width() - int(frameWidth)) / 2), int((height() - frameHeight) / 2), int(frameWidth),
        int(frameHeight));
    const double fw = mFrame->width();
    const double fh = mFrame->height();
    const int x = int(fw / 100 * 10);
    const int menuWidth = int(fw / 100 * 80);
    // Positions are percentages of the frame. With a scene menu it spans 6 to 30.5 and the presets
    // 34.5 to 76.4; without one the presets keep their height but sit lower, from 54 to 95.9.
    if (mSceneMenu) {
        mSceneMenu->setGeometry(x, int(fh / 100 * 6), menuWidth, int(fh / 100 * 24.5));
        mPresetMenu->setGeometry(x, int(fh / 100 * 34.5), menuWidth, int(fh / 100 * 41.9));
    } else {
        mPresetMenu->setGeometry(x, int(fh / 100 * 54), menuWidth, int(fh / 100 * 41.9));
    }
}
