#pragma once

#include "app/AppSettingsObserver.h"
#include "app/WorkspaceObserver.h"

#include <QDebug>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The workspace and language side of a band (its S-class) over the band's
// row (Base, a StripBandCore): the observers named after the band, the
// setters that return the band itself so a page builder can chain them, and
// the band's part of a workspace load. A band declares its own
// attributeChanged, in_widgetList_attributeChanged and
// in_widgetBase_attributeChanged (the latter calling keepVisibleList), and
// settingsChanged.
template <typename Band, typename Base>
class StripBandShell : public Base, public WorkspaceObserver, public AppSettingsObserver
{
public:
    // Object name, workspace group and settings observer name at once.
    Band& setName(const QString& name)
    {
        Base::setObjectName(name);
        setGroupName(name);
        setObserverName(name);
        return band();
    }
    Band& setFont(const QFont& font) { return chained(Base::setFont(font)); }
    Band& setTitle(const QString& text) { return chained(Base::setTitle(text)); }
    Band& setAdditionPercents(int widthPercent, int heightPercent)
    {
        return chained(Base::setAdditionPercents(widthPercent, heightPercent));
    }
    Band& setAdditionVisible(bool on) { return chained(Base::setAdditionVisible(on)); }
    Band& setBorderVisible(bool on) { return chained(Base::setBorderVisible(on)); }
    Band& setVisibleList(const QStringList& names) { return chained(Base::setVisibleList(names)); }
    // Set hiding (setAdditionVisible) first: the strips read it here.
    Band& setWidgetList(const QList<QWidget*>& strips)
    {
        Base::bindStrips(strips);
        return band();
    }
    // The names a new workspace group gets as "Visible", appended in order.
    Band& setVisibleListDefault(const QList<QWidget*>& strips)
    {
        Base::appendVisibleDefault(strips);
        return band();
    }

    QList<QWidget*> widgetList() const { return Base::stripList(); }
    QStringList visibleListDefault() const { return Base::visibleDefault(); }

    void loadFromWorkspace() override
    {
        Base::prepareBandGroup(*this, {});
        Base::showStoredVisibleList(*this);
    }

protected:
    StripBandShell(QWidget* parent, const QString& name)
        : Base(parent)
        , WorkspaceObserver(name)
        , AppSettingsObserver(name)
    {
    }

    Band& band() { return static_cast<Band&>(*this); }

    // A solo count worked out from the strips' stored SOLOs replaces a stored
    // count that differs (an edited or foreign file), with one log line: a
    // count above the SOLOs lit would hold solo mode and mute every strip.
    void keepCountedSolos(const char* method, const QString& key, int counted)
    {
        bool readable = false;
        const QVariant stored = WorkspaceObserver::loadValue(key);
        if (stored.toInt(&readable) == counted && readable)
            return;
        qWarning().noquote() << QStringLiteral("%1 //%2: stored %3 \"%4\" is not the %5 SOLO(s) stored on, taking %5")
                                    .arg(QString::fromLatin1(method), WorkspaceObserver::groupName(), key,
                                         stored.toString())
                                    .arg(counted);
        WorkspaceObserver::saveValue(key, counted);
    }

    // On "Language", the title in that language; other words and attributes
    // change nothing.
    void retitle(const QString& attribute, const QString& language, const QString& english, const QString& chinese)
    {
        if (attribute != QLatin1String("Language"))
            return;
        if (language == QLatin1String("English"))
            setTitle(english);
        else if (language == QLatin1String("Chinese"))
            setTitle(chinese);
    }

private:
    template <typename Any>
    Band& chained(Any&)
    {
        return band();
    }
};
