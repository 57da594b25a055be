#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"
#include "strips/StripLoad.h"
#include "strips/compact/OriginBase.h"

#include <QRect>
#include <QSize>

#include <functional>

// The shared core of the Easy page's bottom-band columns (configuration and
// effects): a transparent widget whose one panel keeps the proportion of its
// minimum size, centred; its texts are the same in both languages. Unlike
// the strips, a column stores without echo, and its load and apply neither
// wait for the end of a load nor look at the enabled flag.
class CompactColumn : public OriginBase, public WorkspaceObserver, public AppSettingsObserver
{
    Q_OBJECT

public:
    static constexpr QSize PanelMinimum { 80, 220 };

    // Stores without the "Save_" echo.
    void saveValue(QAnyStringView key, const QVariant& value) override { WorkspaceObserver::saveValue(key, value); }
    void settingsChanged(QString objectName, QString attribute, QString value) override;

    // The panel's place in a column of the given size: as large as fits with
    // the panel's proportion, centred, every product truncated.
    static QRect panelRect(const QSize& column, const QSize& panelMinimum);

protected:
    CompactColumn(QWidget* parent, const QString& name);

    struct LoadSteps {
        std::function<void()> resetCaches;
        // After "ChannelName", in the order a new group writes them.
        StripLoad::Defaults defaults;
        std::function<void()> showStored;
        // The column's own echoes after "Save_ChannelName" and "Save_Enable".
        std::function<void()> echoOwn;
    };
    // Resets, writes a new group's defaults, shows, echoes (save-notify on)
    // and applies; the loaded flag is left as it is.
    void runLoad(const LoadSteps& steps);

    // Every widget below the column takes the font.
    void setFontBelow(const QFont& font);

    void paintEvent(QPaintEvent* event) override;
};
