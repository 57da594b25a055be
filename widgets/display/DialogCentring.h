#pragma once

#include <QObject>

class QWidget;

// Makes a dialog open centred over the main window, on its screen and within
// that screen's available area (DialogPlacement), each time it is shown.
class DialogCentring : public QObject
{
    Q_OBJECT

public:
    // The dialog owns the filter.
    static void install(QWidget* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
