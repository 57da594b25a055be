#pragma once

#include "strips/LastSent.h"
#include "strips/compact/CompactColumn.h"

#include <climits>

class MenuS1M1;
class QToolButton;

// The configuration column of the Easy page ("ConfigMenuTyro"): the ducking
// switch (stored, sent as "DuckingSwitch" "1"/"0" at every load and on
// change), the Config menu whose choices are passed on under the column's
// name (("Save" or "Load", "User1" or "User2"), ("Professional", "true" or
// "false")), and the Router Manuals toggle ("RouterManuals", "ON"/"OFF").
class OriginS1M3 : public CompactColumn
{
    Q_OBJECT

public:
    explicit OriginS1M3(QWidget* parent = nullptr, const QString& name = QString());

    // The column and every widget in it.
    OriginS1M3& setFont(const QFont& font);

    void loadFromWorkspace() override;
    void apply() override;

    MenuS1M1* duckMenu() const { return mDuck; }
    MenuS1M1* configMenu() const { return mConfig; }
    QToolButton* routerManualsButton() const { return mRouterManuals; }
    QWidget* panel() const { return mPanel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onDuckChanged(const QString& button, const QString& value);
    void onConfigChosen(const QString& attribute, const QString& value);
    void onRouterManualsClicked(bool checked);
    bool storedDucking();
    void showDucking(bool on);

    QWidget* mPanel = nullptr;
    MenuS1M1* mDuck = nullptr;
    MenuS1M1* mConfig = nullptr;
    QToolButton* mRouterManuals = nullptr;
    LastSent<int> mLastDucking { INT_MAX };
};
