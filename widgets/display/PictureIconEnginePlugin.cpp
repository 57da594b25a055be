// Registered from here as a static plugin: the moc output below is compiled
// with the static variant of the plugin macros.
#define QT_STATICPLUGIN

#include "widgets/display/PictureIconEnginePlugin.h"

#include "widgets/display/PictureIconEngine.h"

#include <QtPlugin>

const QStaticPlugin qt_static_plugin_PictureIconEnginePlugin();

namespace {

thread_local bool plainIcons = false;

} // namespace

PictureIconEnginePlugin::PlainIcons::PlainIcons()
    : mBefore(plainIcons)
{
    plainIcons = true;
}

PictureIconEnginePlugin::PlainIcons::~PlainIcons()
{
    plainIcons = mBefore;
}

// Empty: the icon then adds the file itself, with the size, mode and state
// it was asked for. No engine gives the icon the ordinary one.
QIconEngine* PictureIconEnginePlugin::create(const QString&)
{
    return plainIcons ? nullptr : new PictureIconEngine(QString());
}

void PictureIconEnginePlugin::registerStatic()
{
    qRegisterStaticPluginFunction(qt_static_plugin_PictureIconEnginePlugin());
}

#include "moc_PictureIconEnginePlugin.cpp"
