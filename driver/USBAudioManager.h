#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Polls the driver settings that the user can also change outside the
// program (sample rate, ASIO buffer size, ASIO safe mode) every 500 ms and
// reports each change as an attribute pair. GUI thread only.
class USBAudioManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollIntervalMs = 500;

    static USBAudioManager& instance();

    // Polls once at once, then every PollIntervalMs.
    void start();
    // Stops polling and forgets what was reported, so that the first poll
    // after the next start reports every value again.
    void stop();
    bool isPolling() const { return mTimer.isActive(); }

signals:
    void attributeChanged(QString attribute, QString value);

private slots:
    void in_mTimer_timeout();

private:
    USBAudioManager();
    void report(const QString& attribute, int value, int& remembered);

    QTimer mTimer;
    int mSampleRate = -1;
    int mBufferSize = -1;
    int mSafeMode = -1;
};
