#include "widgets/display/DialogCentring.h"

#include "widgets/display/DialogPlacement.h"

#include <QEvent>
#include <QWidget>

void DialogCentring::install(QWidget* dialog)
{
    dialog->installEventFilter(new DialogCentring(dialog));
}

// A top-level window gets its show event before it is put on screen, and
// after its own size for the opening is settled.
bool DialogCentring::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        auto* dialog = static_cast<QWidget*>(watched);
        dialog->setGeometry(DialogPlacement::centred(dialog, dialog->size()));
    }
    return QObject::eventFilter(watched, event);
}
