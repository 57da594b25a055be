/*
 * Gives a column its transparent ground, the place of its panel and a short load of its own. That
 * load shares prepareGroup with the strips but not StripLoad::run, and ends in apply once the
 * values are shown and echoed.
 */
#include "strips/compact/CompactColumn.h"

#include "strips/StripSend.h"

#include <QPainter>
#include <QStyleOption>

CompactColumn::CompactColumn(QWidget* parent, const QString& name)
    : OriginBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    setStyleSheet("background:transparent");
    setMinimumSize(PanelMinimum);
}

void CompactColumn::settingsChanged(QString, QString, QString)
{
}

QRect CompactColumn::panelRect(const QSize& column, const QSize& panelMinimum)
{
    // The tighter direction decides: a column of 200 x 440 with a panel minimum of 80 x 220 has
    // scales 2.5 and 2, so the panel is 160 x 440 at x 20, y 0.
    const double scale = std::min(double(column.height()) / panelMinimum.height(),
                                  double(column.width()) / panelMinimum.width());
    const int width = int(panelMinimum.width() * scale);
    const int height = int(panelMinimum.height() * scale);
    return QRect((column.width() - width) / 2, (column.height() - height) / 2, width, height);
}

void CompactColumn::runLoad(const LoadSteps& steps)
{
    if (steps.resetCaches)
        steps.resetCaches();
    StripLoad::Defaults defaults { { "ChannelName", channelNameDefault() } };
    defaults += steps.defaults;
    StripLoad::prepareGroup(*this, defaults);
    if (steps.showStored)
        steps.showStored();
    if (isSaveNotify()) {
        StripSend::echo(*this, QStringLiteral("ChannelName"), loadValue("ChannelName"));
        StripSend::echo(*this, QStringLiteral("Enable"), isStripEnabled());
        if (steps.echoOwn)
            steps.echoOwn();
    }
    apply();
}

void CompactColumn::setFontBelow(const QFont& font)
{
    // The search goes through all levels but leaves out the column itself, whose own font stays.
    for (QWidget* widget : findChildren<QWidget*>())
        widget->setFont(font);
}

void CompactColumn::paintEvent(QPaintEvent*)
{
    // A direct subclass of QWidget does not draw its style sheet's background by itself; this
    // primitive does it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
