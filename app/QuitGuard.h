#pragma once

#include <QObject>
#include <QTimer>

// Holds a request to quit (tray menu, session signal, last window closed)
// back while a firmware download runs on the updater thread: cutting it
// could leave the device without firmware. The windows stay as they are, the
// progress page included, and the program quits once the download has ended
// (its stall watchdog bounds the wait).
class QuitGuard : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollIntervalMs = 100;

    // Installs the guard on the application object.
    static void install();

    explicit QuitGuard(QObject* parent = nullptr);
    bool isHolding() const { return mHolding; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void releaseWhenDone();

    QTimer mPoll;
    bool mHolding = false;
};
