#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

// The sheets of their own that the application's widgets carry while it
// lives, each widget's in order, as its style changes show them (a sheet
// counts once however often it re-polishes the widget), and how many style
// changes each widget saw. Widgets made while it lives are covered from their
// construction on: how tests show that a widget parses no sheet that a later
// one replaces, or that its styles are not resolved again for nothing. A
// widget's history goes with it, so a later widget at the same address starts
// with none.
class SheetHistory : public QObject
{
public:
    SheetHistory();
    ~SheetHistory() override;

    QStringList of(const QObject* widget) const { return mSheets.value(widget); }
    int styleChangesOf(const QObject* widget) const { return mStyleChanges.value(widget); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void forget(const QObject* widget);

    QHash<const QObject*, QStringList> mSheets;
    QHash<const QObject*, int> mStyleChanges;
};
