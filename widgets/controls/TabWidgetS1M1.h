#pragma once

#include "app/AppSettingsObserver.h"
#include "widgets/display/FramelessWindow.h"

#include <QHash>
#include <QList>

class CustomTabBar;
class QStackedWidget;
class QVBoxLayout;

// A frameless tabbed dialog (the settings dialog): a tab bar over a stack of
// pages inside FramelessWindow's frame and title bar. Tab titles follow the
// language through a per-language table; the size follows the scale factor.
class TabWidgetS1M1 : public FramelessWindow, public AppSettingsObserver
{
    Q_OBJECT

public:
    struct TabTitle {
        int index;
        QString title;
    };

    explicit TabWidgetS1M1(QWidget* parent = nullptr, const QString& name = QString());
    ~TabWidgetS1M1() override;

    void setName(const QString& name);
    void setFont(const QFont& font);
    void addTab(QWidget* page, const QString& title);
    void setTabTitles(const QHash<QString, QList<TabTitle>>& titles);
    void setLanguage(const QString& language);
    void setScaleFactor(double factor);

    void settingsChanged(QString objectName, QString attribute, QString value) override;
    void moveWindow(const QPointF& delta) override;

    CustomTabBar* tabBar() const { return mTabBar; }
    QStackedWidget* stackedWidget() const { return mStackedWidget; }
    double scaleFactor() const { return mScaleFactor; }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

private:
    QWidget* mWidget;
    QFont mFont;
    CustomTabBar* mTabBar;
    QStackedWidget* mStackedWidget;
    QVBoxLayout* mLayout;
    QHash<QString, QList<TabTitle>> mTabTitles;
    double mScaleFactor = 1.0;
};
