/*
 * Places one strip's automatic-gain dialog, listens for its start while exec() blocks, then turns
 * the outcome into a dial value and hands it to the strip's own callbacks, which do the storing
 * and sending.
 */
#include "strips/AutoGainRun.h"

#include "app/AppSettingsSubject.h"
#include "editors/AutoGainS1M1.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/controls/PushButtonGroupToggleBase.h"

#include <QDebug>
#include <QPointer>

namespace {

// A square of a third of the main window's height on its centre; the
// dialog's own exec sizes it further.
void placeOnMainWindow(AutoGainS1M1& dialog)
{
    const QWidget* mainWindow = AppSettingsSubject::instance().mMainWindow;
    if (!mainWindow)
        return;
    const QRect window = mainWindow->geometry();
    const int side = window.height() / 3;
    const int half = side / 2;
    dialog.setGeometry(window.center().x() - half, window.center().y() - half, side, side);
}

} // namespace

float AutoGainRun::gainFor(int result)
{
    // Integer division drops the fraction first: a result of 37 gives -5 - 3 = -8, and -37 gives
    // -5 + 3 = -2.
    return float(-5 - result / 10);
}

void AutoGainRun::run(const Strip& strip)
{
    if (!strip.owner || !strip.dialog || !strip.dial || !strip.autoButtons) {
        qWarning("AutoGainRun::run //a strip without its dialog, dial or AUTO button");
        return;
    }
    QPointer<QWidget> owner(strip.owner);
    placeOnMainWindow(*strip.dialog);

    const QMetaObject::Connection start = QObject::connect(strip.dialog, &AutoGainS1M1::attributeChanged,
        strip.owner, [strip](const QString& attribute, const QString&) {
            if (attribute != "Start")
                return;
            // Read before the dial moves: the gain handler stores the 0, so only this copy can
            // restore the workspace value.
            const float before = strip.dial->value();
            strip.dial->setValue(0.0f);
            strip.gainChanged(strip.dial->value());
            strip.storeGain(before);
        });

    const int result = strip.dialog->exec();
    if (!owner) {
        qDebug("AutoGainRun::run //the strip was discarded while its dialog ran");
        return;
    }
    // Without this, each further run on the same dialog would add another start handler.
    QObject::disconnect(start);

    strip.dial->setValue(result == AutoGainS1M1::kCancelled ? strip.storedGain() : gainFor(result));
    strip.gainChanged(strip.dial->value());
    strip.autoButtons->setState("AUTO", "0", false);
}
