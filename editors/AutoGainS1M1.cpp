/*
 * Runs a modal measurement as a small state machine: clicks on the pages arrive as words in one
 * slot, which starts, cancels, applies or retries. A start clears the readings and begins a
 * one-second timer. While that timer runs, appendLevel collects levels; its last tick grades them
 * and arms a short second timer that shows the completed or the failed page. Endings chosen on a
 * page go through done, which lets a result out only when Apply has stored one first.
 */
#include "editors/AutoGainS1M1.h"

#include "app/ShownScaleFactor.h"
#include "editors/AutoGainS1M1_WidgetS1M1.h"
#include "editors/AutoGainS1M1_WidgetS1M2.h"
#include "editors/AutoGainS1M1_WidgetS1M3.h"
#include "editors/AutoGainS1M1_WidgetS1M4.h"
#include "widgets/display/CircleS1M1.h"
#include "widgets/display/MessageBoxS3M1.h"

#include <QFrame>
#include <QPointer>
#include <QStackedWidget>

#include <cmath>
#include <functional>

namespace {

constexpr int kTickMs = 1000;
constexpr int kPageSwitchMs = 50;
// The content of the frame; the shadow margin comes on top on every side.
constexpr int kBaseWidth = 226;
constexpr int kBaseHeight = 220;

using PageFactory = std::function<AutoGainS1M1_WidgetBase*(QWidget* parent)>;

// Ties each page index to the widget class that shows it. The list is built at the first call and
// shared by later dialogs, while each factory call makes a new page owned by the given parent.
const QList<QPair<int, PageFactory>>& pageFactories()
{
    static const QList<QPair<int, PageFactory>> factories {
        { AutoGainS1M1::StartPage, [](QWidget* parent) { return new AutoGainS1M1_WidgetS1M1(parent); } },
        { AutoGainS1M1::DetectingPage, [](QWidget* parent) { return new AutoGainS1M1_WidgetS1M2(parent); } },
        { AutoGainS1M1::CompletedPage, [](QWidget* parent) { return new AutoGainS1M1_WidgetS1M3(parent); } },
        { AutoGainS1M1::FailedPage, [](QWidget* parent) { return new AutoGainS1M1_WidgetS1M4(parent); } },
    };
    return factories;
}

// Every page's texts in the order the page creates its labels and buttons.
QHash<int, QStringList> pageTexts(const QString& language, const QString& name)
{
    if (language == "English") {
        return {
            { AutoGainS1M1::StartPage,
                { "Start", "Click Start\nto begin autogain match", "(input gain will reset to 0)" } },
            { AutoGainS1M1::DetectingPage,
                { "Detecting " + name + " level......\nPlease perform into \nthe microphone.", "Cancel" } },
            { AutoGainS1M1::CompletedPage, { "Autogain match\nhas been completed", "Apply", "Back" } },
            { AutoGainS1M1::FailedPage,
                { "Autogain detection failed.\nPlease check your device\nconnection and try again", "Retry" } },
        };
    }
    if (language == "Chinese") {
        return {
            { AutoGainS1M1::StartPage,
                { "开始", "点击\"开始\"进行自动增益匹配", "(输入增益将重置为0)" } },
            { AutoGainS1M1::DetectingPage, { "检测" + name + "电平中......\n请对麦克风演奏", "取消" } },
            { AutoGainS1M1::CompletedPage, { "自动增益匹配已完成", "应用", "返回" } },
            { AutoGainS1M1::FailedPage, { "自动增益检测失败,\n请检查设备连接并重试", "重试" } },
        };
    }
    // The empty hash tells setLanguage to leave the shown texts as they are.
    return {};
}

} // namespace

AutoGainS1M1::AutoGainS1M1(FramelessWindow* parent, const QString&)
    : FramelessWindow(parent)
    , mTimer(this)
    , mPageSwitch(this)
{
    setAspectRatioLocked(true);
    setMinimumSize(150, 150);
    setCloseResult(kCancelled);
    resize(260, 260);

    mStack = new QStackedWidget(contentFrame());
    for (const auto& [index, create] : pageFactories()) {
        AutoGainS1M1_WidgetBase* page = create(mStack);
        // showPage finds a page through this hash, so the order of the pages in the stack does not
        // matter.
        mPages.insert(index, page);
        mStack->addWidget(page);
        connect(page, &AutoGainS1M1_WidgetBase::attributeChanged, this,
            &AutoGainS1M1::in_widgetPage_attributeChanged);
    }
    setContentWidget(mStack);

    mTimer.setInterval(kTickMs);
    connect(&mTimer, &QTimer::timeout, this, &AutoGainS1M1::in_mTimer_timeout);
    mPageSwitch.setSingleShot(true);
    mPageSwitch.setInterval(kPageSwitchMs);
    connect(&mPageSwitch, &QTimer::timeout, this, [this] { showPage(mTargetPage); });

    // mCurrentPage is still -1 here, so this first call is not skipped as a repeat.
    showPage(StartPage);
    setLanguage("English");
}

AutoGainS1M1::~AutoGainS1M1() = default;

QSize AutoGainS1M1::scaledSize() const
{
    // The shadow is added before scaling and the product is cut to whole pixels: with a shadow of
    // 10 and a factor of 1.25, 246 x 240 becomes 307 x 300.
    static const QSize base(kBaseWidth + 2 * shadowWidth(), kBaseHeight + 2 * shadowWidth());
    const double factor = ShownScaleFactor::of(this);
    return QSize(int(base.width() * factor), int(base.height() * factor));
}

int AutoGainS1M1::exec()
{
    const QSize size = scaledSize();
    const QPoint centre = MessageBoxS3M1::referenceGeometry(this).center();
    // Replaces the constructor's minimum before the geometry is set; Qt would otherwise enlarge a
    // dialog scaled below 150 pixels.
    setMinimumSize(size);
    setGeometry(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    // A countdown left from outside a run must not move it off its start page.
    stopCountdown();
    showPage(StartPage);
    // A result left from an earlier run would make done accept any ending of this one.
    mAppliedResult.reset();

    QPointer<AutoGainS1M1> self(this);
    QDialog::exec();
    // The owner may be destroyed while the dialog runs (its window
    // discarded by deferred deletion inside this event loop).
    if (!self)
        return kCancelled;
    stopCountdown();
    return mAppliedResult.value_or(kCancelled);
}

void AutoGainS1M1::done(int result)
{
    stopCountdown();
    QDialog::done(mAppliedResult ? result : kCancelled);
}

void AutoGainS1M1::finish(int result)
{
    // Must be stored before done is called, because done turns the result into kCancelled while
    // this is empty.
    mAppliedResult = result;
    done(result);
}

void AutoGainS1M1::stopCountdown()
{
    mTimer.stop();
    // The pause has to stop too, or its timeout would still bring up a result page after the run
    // ended.
    mPageSwitch.stop();
}

// The last tick stops mTimer, which freezes the readings, so the mean that computeResult caches
// stays valid until the next start.
void AutoGainS1M1::appendLevel(float level)
{
    // A NaN has no place in the order.
    if (!mTimer.isActive() || std::isnan(level))
        return;
    mReadings.insert(level); // after any equal readings
}

void AutoGainS1M1::in_widgetPage_attributeChanged(QString, QString attribute, QString value)
{
    if (attribute.startsWith("Start")) {
        // The Start button sends its own word as the value and is therefore reported; Retry passes
        // "0" below and measures again without a second report.
        startMeasurement(value != "0");
    } else if (attribute.startsWith("Cancel")) {
        stopCountdown();
        done(kCancelled);
    } else if (attribute.startsWith("Apply")) {
        // Cut towards zero, not rounded: a mean of -17.26 dB becomes -172.6 and is returned as
        // -172.
        finish(int(std::trunc(computeResult() * 10.0f)));
    } else if (attribute.startsWith("Abandon")) {
        done(kCancelled);
    } else if (attribute.startsWith("Retry")) {
        in_widgetPage_attributeChanged(QString(), "Start", "0");
    }
}

void AutoGainS1M1::startMeasurement(bool reportStart)
{
    // Comes before the timer starts, so a directly connected slot has finished its preparation
    // before any level is kept.
    if (reportStart)
        emit attributeChanged("Start", "1");
    showPage(DetectingPage);
    mRemainingSeconds = kCountdownSeconds;
    mReadings.clear();
    mResultValid = false;
    mPages.value(DetectingPage)->indicator()->setValue(float(mRemainingSeconds));
    // A pause still pending from an earlier measurement would replace the detecting page with that
    // one's outcome.
    mPageSwitch.stop();
    mTimer.start(kTickMs);
}

void AutoGainS1M1::in_mTimer_timeout()
{
    --mRemainingSeconds;
    mPages.value(DetectingPage)->indicator()->setValue(float(mRemainingSeconds));
    if (mRemainingSeconds > 0)
        return;
    mTimer.stop();
    // The outcome is settled now but shown only after the pause, so the indicator stays at 0 for
    // that time.
    mTargetPage = isAccepted(computeResult()) ? CompletedPage : FailedPage;
    mPageSwitch.start();
}

bool AutoGainS1M1::isAccepted(float result) const
{
    // Both limits count as accepted, with a small tolerance for float error.
    return result >= mLowerBound - 1e-6f && result <= mUpperBound + 1e-6f;
}

float AutoGainS1M1::computeResult()
{
    if (mResultValid)
        return mResult;
    // Too few readings give 0, which lies above the upper limit of -6 and so leads to the failed
    // page. This value is not cached.
    if (int(mReadings.size()) < kRequiredReadings)
        return 0.0f;
    float sum = 0.0f;
    auto reading = mReadings.begin();
    for (int rank = 1; rank <= kRequiredReadings; ++rank, ++reading) {
        // The set runs from the largest reading down, so the first five are passed over and ranks
        // 6 to 10 are summed. Readings of -10, -11 and so on to -19 sum to -85 and give a mean of
        // -17. Equal readings each take a rank of their own.
        if (rank > 5)
            sum += *reading;
    }
    mResult = sum / 5;
    mResultValid = true;
    return mResult;
}

void AutoGainS1M1::showPage(int index)
{
    if (index == mCurrentPage || !mPages.contains(index))
        return;
    mCurrentPage = index;
    mStack->setCurrentWidget(mPages.value(index));
}

AutoGainS1M1_WidgetBase* AutoGainS1M1::getPage(int index) const
{
    return mPages.value(index);
}

void AutoGainS1M1::setLanguage(const QString& language)
{
    const QHash<int, QStringList> texts = pageTexts(language, mChannelNames.value(language));
    if (texts.isEmpty())
        return;
    for (auto page = mPages.cbegin(); page != mPages.cend(); ++page) {
        page.value()->setTexts(texts.value(page.key()));
        // Keeps the seconds left on display when the language changes during a countdown.
        page.value()->indicator()->setValue(page.key() == DetectingPage ? float(mRemainingSeconds) : 0.0f);
    }
}

void AutoGainS1M1::setChannelName(const QHash<QString, QString>& names)
{
    mChannelNames = names;
}

void AutoGainS1M1::setFont(const QFont& font)
{
    QWidget::setFont(font);
    setAllChildFont(this, font);
}

void AutoGainS1M1::setAllChildFont(QObject* parent, const QFont& font)
{
    for (QObject* child : parent->children()) {
        // Children that are not widgets, such as timers, are skipped together with whatever they
        // own.
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            widget->setFont(font);
            setAllChildFont(widget, font);
        }
    }
}
