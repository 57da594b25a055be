#pragma once

#include "widgets/display/FramelessWindow.h"

#include <QHash>
#include <QString>
#include <QTimer>

#include <climits>
#include <functional>
#include <optional>
#include <set>

class AutoGainS1M1_WidgetBase;
class QStackedWidget;

// The modal automatic input-gain dialog behind a microphone strip's AUTO
// button. Start measures the channel for 15 seconds (the strip holds its gain
// at 0 meanwhile and feeds every level report to appendLevel); the mean of
// the 6th to 10th largest readings is accepted between -70 and -6 dB, and
// Apply returns it in tenths of a decibel. Every other ending (Cancel, Back,
// the close button, Escape) returns kCancelled and stops the countdown, so
// nothing is read and no page changes while the dialog is closed.
class AutoGainS1M1 : public FramelessWindow
{
    Q_OBJECT

public:
    static constexpr int kCancelled = INT_MIN;
    static constexpr int kCountdownSeconds = 15;
    static constexpr int kRequiredReadings = 10;

    enum Page { StartPage = 0, DetectingPage = 1, CompletedPage = 2, FailedPage = 3 };

    // The name is not used; the strips pass no parent and an empty name.
    explicit AutoGainS1M1(FramelessWindow* parent = nullptr, const QString& name = QString());
    ~AutoGainS1M1() override;

    // Sizes the dialog from "ScaleFactor" and centres it on the current main
    // window (on the screen when there is none), shows the start page and
    // runs it modally. The result in tenths of a dB, or kCancelled.
    int exec() override;
    // One level reading in dB; kept only while the countdown runs.
    void appendLevel(float level);
    // "English" or "Chinese"; any other language changes nothing.
    void setLanguage(const QString& language);
    // Language to channel title; used from the next setLanguage on.
    void setChannelName(const QHash<QString, QString>& names);
    void setFont(const QFont& font);
    // Sets the font of every descendant widget of parent, depth first;
    // parent itself keeps its own.
    static void setAllChildFont(QObject* parent, const QFont& font);

    AutoGainS1M1_WidgetBase* getPage(int index) const;
    int currentPage() const { return mCurrentPage; }
    int remainingSeconds() const { return mRemainingSeconds; }
    int readingCount() const { return int(mReadings.size()); }
    // The countdown, or the pause after it before the result page, runs.
    bool isCountingDown() const { return mTimer.isActive() || mPageSwitch.isActive(); }

signals:
    void attributeChanged(QString attribute, QString value);

public slots:
    void in_widgetPage_attributeChanged(QString objectName, QString attribute, QString value);
    // One second of the countdown.
    void in_mTimer_timeout();

protected:
    void done(int result) override;

private:
    void startMeasurement(bool reportStart);
    void finish(int result);
    void stopCountdown();
    void showPage(int index);
    float computeResult();
    bool isAccepted(float result) const;
    QSize scaledSize() const;

    QStackedWidget* mStack = nullptr;
    QHash<int, AutoGainS1M1_WidgetBase*> mPages;
    int mCurrentPage = -1;
    QTimer mTimer;
    // The 50 ms pause before the result page, stopped with the countdown.
    QTimer mPageSwitch;
    int mTargetPage = -1;
    int mRemainingSeconds = kCountdownSeconds;
    std::multiset<float, std::greater<float>> mReadings;
    float mResult = 0.0f;
    float mLowerBound = -70.0f;
    float mUpperBound = -6.0f;
    bool mResultValid = false;
    // Set by Apply; any other ending leaves it empty.
    std::optional<int> mAppliedResult;
    QHash<QString, QString> mChannelNames;
};
