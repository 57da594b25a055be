/*
 * Builds the ducking menu, the Config menu and the Router Manuals toggle, and turns their signals
 * into stored values and messages. Ducking is the one setting kept here: a change is written to
 * the workspace first, and apply() then reads it back and sends it if it differs from the last
 * value sent. A load clears that memory, so the stored state goes out again. Config choices and
 * the toggle are only passed on under the column's name and leave nothing in the workspace from
 * here.
 */
#include "strips/compact/OriginS1M3.h"

#include "app/GlobalFont.h"
#include "widgets/controls/MenuS1M1.h"

#include <QResizeEvent>
#include <QToolButton>

namespace {

const char* const PanelStyle = "background: rgba(31, 31, 31, 1);border-radius: 8px;";
const char* const RouterManualsStyle = "QToolButton{color: rgba(161, 161, 161, 1);border-radius: 5px;"
                                       "background:rgba(22, 22, 22, 1);}QToolButton:checked{color: rgba(255, 255, "
                                       "255, 1);}";

// Save and Load both take this list, so the two submenus offer the same slots under the same keys.
QList<MenuS1M1::MenuItem> userSlots()
{
    return { { "User1", "User1", true }, { "User2", "User2", true } };
}

} // namespace

OriginS1M3::OriginS1M3(QWidget* parent, const QString& name)
    : CompactColumn(parent, name)
{
    mPanel = new QWidget(this);
    mPanel->setObjectName("widgetPanel");
    mPanel->setMinimumSize(PanelMinimum);
    mPanel->setStyleSheet(PanelStyle);

    mDuck = new MenuS1M1(mPanel, "Duck");
    mDuck->setObjectName("menuDuck");
    // The text starts as "OFF" and is replaced by showDucking() on a load and by onDuckChanged()
    // on a click.
    mDuck->addButton({ "OFF", "DuckingSwitch", true });
    mDuck->setPopupSide(1).setHeightPercents(40, 60).setFontRatio(0.5);

    mConfig = new MenuS1M1(mPanel, "Config");
    mConfig->setObjectName("menuConfig");
    mConfig->addButton({ "Save", "Save", true }, userSlots())
        .addButton({ "Load", "Load", true }, userSlots())
        .addButton({ "Professional", "Professional", true });
    mConfig->setPopupSide(1).setHeightPercents(14, 86).setFontRatio(0.5);

    mRouterManuals = new QToolButton(mPanel);
    mRouterManuals->setObjectName("toolButtonRouterManuals");
    mRouterManuals->setText("Router Manuals");
    mRouterManuals->setMinimumHeight(25);
    mRouterManuals->setCheckable(true);
    mRouterManuals->setStyleSheet(RouterManualsStyle);

    connect(mDuck, &MenuS1M1::attributeChanged, this,
            [this](const QString&, const QString& button, const QString& value) { onDuckChanged(button, value); });
    // The menu's own name, the first argument, is dropped, because listeners expect the column's
    // object name.
    connect(mConfig, &MenuS1M1::attributeChanged, this,
            [this](const QString&, const QString& attribute, const QString& value) {
                onConfigChosen(attribute, value);
            });
    connect(mRouterManuals, &QToolButton::clicked, this, &OriginS1M3::onRouterManualsClicked);
}

OriginS1M3& OriginS1M3::setFont(const QFont& font)
{
    QWidget::setFont(font);
    setFontBelow(font);
    return *this;
}

bool OriginS1M3::storedDucking()
{
    return loadValue("DuckingSwitch").toBool();
}

void OriginS1M3::showDucking(bool on)
{
    // The check mark and the text are separate properties of the item, so both are set to keep
    // them in agreement.
    mDuck->setItemChecked("DuckingSwitch", on);
    mDuck->setItemText("DuckingSwitch", on ? "ON" : "OFF");
}

void OriginS1M3::onDuckChanged(const QString& button, const QString& value)
{
    if (button != "DuckingSwitch")
        return;
    mDuck->setItemText("DuckingSwitch", value == "true" ? "ON" : "OFF");
    // The value has to be stored before apply(), which reads the workspace and not the menu; in
    // the other order the previous state would be compared and nothing new sent.
    saveValue("DuckingSwitch", value);
    apply();
    if (isSaveNotify())
        StripSend::echo(*this, "DuckingSwitch", storedDucking());
}

void OriginS1M3::onConfigChosen(const QString& attribute, const QString& value)
{
    emit attributeChanged(objectName(), attribute, value);
}

void OriginS1M3::onRouterManualsClicked(bool checked)
{
    emit attributeChanged(objectName(), "RouterManuals", checked ? "ON" : "OFF");
}

void OriginS1M3::loadFromWorkspace()
{
    runLoad({ [this] { mLastDucking.reset(); }, { { "DuckingSwitch", true } },
              [this] { showDucking(storedDucking()); },
              [this] { StripSend::echo(*this, "DuckingSwitch", storedDucking()); } });
}

void OriginS1M3::apply()
{
    // The bool becomes 1 or 0. The cache starts at INT_MAX, which equals neither, so the first
    // call is seen as a change.
    StripSend::changed(*this, mLastDucking, "DuckingSwitch", int(storedDucking()));
}

void OriginS1M3::resizeEvent(QResizeEvent* event)
{
    CompactColumn::resizeEvent(event);
    mPanel->setGeometry(panelRect(size(), PanelMinimum));
    // One percent of the panel. At a height of 200 the ducking menu covers 0 to 40, the Config
    // menu 50 to 170 and the button 180 to 200.
    const float w = mPanel->width() / 100.0f;
    const float h = mPanel->height() / 100.0f;
    mDuck->setGeometry(0, 0, int(100 * w), int(20 * h));
    mConfig->setGeometry(0, int(25 * h), int(100 * w), int(60 * h));
    mRouterManuals->setGeometry(0, int(90 * h), int(100 * w), int(10 * h));
    QFont font = mRouterManuals->font();
    // The size that suits the button's height is reduced to 55 percent, so this must follow
    // setGeometry().
    font.setPixelSize(GlobalFont::instance().getSuitablePixelSize(font, mRouterManuals->height()) * 55 / 100);
    mRouterManuals->setFont(font);
}
