#pragma once

#include <QIconEnginePlugin>

// Hands out PictureIconEngine for PNG files.
class PictureIconEnginePlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "PictureIconEnginePlugin.json")

public:
    QIconEngine* create(const QString& fileName) override;

    // Once per process (PictureCache::install).
    static void registerStatic();

    // While a PlainIcons object lives, icons made on this thread get the
    // ordinary engine, which reads their files itself.
    class PlainIcons
    {
    public:
        PlainIcons();
        ~PlainIcons();
        PlainIcons(const PlainIcons&) = delete;
        PlainIcons& operator=(const PlainIcons&) = delete;

    private:
        bool mBefore;
    };
};
