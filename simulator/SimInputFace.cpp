/*
 * Answers text requests from a channel thread by inspecting widgets or giving them simulated user
 * input on the GUI thread. answer() checks the words where it is called, then onGuiThread posts
 * the work and waits for its text. There a path is resolved to a widget; read-only requests
 * describe it, while input requests are checked, answered with ok and carried out by a second
 * posted event. GuiSync holds the lock and flags by which an ended application or a stopped face
 * releases the waiting thread, and finish lets only the first answer count.
 */
#include "simulator/SimInputFace.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPixmap>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// How long a request waits for the GUI thread before it answers "gui busy".
constexpr std::chrono::seconds kGuiWait(10);
// Steps a drag's move is given in, so that widgets past their drag
// threshold see a movement rather than a jump.
constexpr int kDragSteps = 4;

// What the channel thread and the GUI thread share. First used while the
// face is made, so it outlives the face. The mutex is recursive: an
// unanswered request's last reference may go while the lock is held
// (AbandonedAnswer).
struct GuiSync
{
    std::recursive_mutex mutex;
    std::condition_variable_any changed;
    // Not cleared again: once the application has ended, later requests are refused at once.
    bool applicationGone = false;
    // Set by stop() and cleared when a new face is made.
    bool stopping = false;
    bool watchingApplication = false;
};

GuiSync& guiSync()
{
    static GuiSync sync;
    return sync;
}

// Called as the application object is destroyed: nothing more is posted to it.
void applicationGone()
{
    GuiSync& sync = guiSync();
    const std::lock_guard<std::recursive_mutex> lock(sync.mutex);
    sync.applicationGone = true;
    sync.changed.notify_all();
}

// Under the lock: from now on the application's end is heard.
void watchApplication(GuiSync& sync)
{
    // A face may be made before the application exists, so onGuiThread tries this again with each
    // request.
    if (!sync.watchingApplication && QCoreApplication::instance()) {
        qAddPostRoutine(&applicationGone);
        sync.watchingApplication = true;
    }
}

// Shared by the waiting thread and the posted work, since either may outlast the other. GuiSync's
// mutex guards both fields, and whoever sets done first decides the answer.
struct Pending
{
    bool done = false;
    QByteArray answer;
};

// Sets the answer unless one was given (or the wait gave up); true when it did.
bool finish(Pending& pending, const QByteArray& answer)
{
    GuiSync& sync = guiSync();
    const std::lock_guard<std::recursive_mutex> lock(sync.mutex);
    if (pending.done)
        return false;
    pending.done = true;
    pending.answer = answer;
    sync.changed.notify_all();
    return true;
}

// Answers a request whose work the GUI thread never ran (its event was
// discarded as the application ended).
class AbandonedAnswer
{
public:
    explicit AbandonedAnswer(std::shared_ptr<Pending> pending)
        : mPending(std::move(pending))
    {
    }
    // Runs when the posted functor is destroyed. After normal work the request is already done and
    // this changes nothing; if the event was thrown away, it frees the waiting thread.
    ~AbandonedAnswer() { finish(*mPending, "error no application\n"); }
    AbandonedAnswer(const AbandonedAnswer&) = delete;
    AbandonedAnswer& operator=(const AbandonedAnswer&) = delete;

private:
    std::shared_ptr<Pending> mPending;
};

QByteArray refusal(const QByteArray& request, const QString& reason)
{
    qWarning().noquote() << "SimInputFace::answer //refused" << request.left(200) << "-" << reason;
    return "error " + reason.toUtf8() + '\n';
}

// The count tells a reader how many lines follow: a and b give "ok 2", then the two lines; an
// empty list gives "ok 0".
QByteArray okLines(const QStringList& lines)
{
    QByteArray text = "ok " + QByteArray::number(lines.size()) + '\n';
    for (const QString& line : lines)
        text += line.toUtf8() + '\n';
    return text;
}

// Backslashes are doubled first; done later, that step would also double the ones added for line
// breaks and tabs. The result holds no tab or line break and so fits into a tab-separated line.
QString escaped(QString text)
{
    text.replace('\\', "\\\\").replace('\n', "\\n").replace('\t', "\\t").remove('\r');
    return text;
}

// What the GUI thread found: the answer, and the input to give afterwards.
struct Outcome
{
    QByteArray answer;
    std::function<void()> input;
};

// Runs work on the GUI thread and waits (bounded) for its answer; its input,
// if any, is posted to run there after the answer was taken.
QByteArray onGuiThread(const QByteArray& request, std::function<Outcome()> work)
{
    // Must not be called on the GUI thread: the queued work could not run while this waits, and
    // the call would end only after kGuiWait.
    GuiSync& sync = guiSync();
    const auto pending = std::make_shared<Pending>();
    // Held from the checks through the posting, so applicationGone() cannot set its flag in
    // between.
    std::unique_lock<std::recursive_mutex> lock(sync.mutex);
    QCoreApplication* application = QCoreApplication::instance();
    if (sync.stopping || sync.applicationGone || !qobject_cast<QApplication*>(application))
        return refusal(request, "no application");
    watchApplication(sync);
    QMetaObject::invokeMethod(
        application,
        [pending, abandoned = std::make_shared<AbandonedAnswer>(pending), work = std::move(work)] {
            // Qt's event queue orders the posting before this call, but its
            // lock is out of a thread checker's sight: taking ours once makes
            // what the caller built visibly ordered before the work reads it.
            { const std::lock_guard<std::recursive_mutex> seen(guiSync().mutex); }
            // Runs without the lock, so slow work holds up neither stop() nor the end of the wait.
            const Outcome outcome = work();
            if (finish(*pending, outcome.answer) && outcome.input)
                QMetaObject::invokeMethod(QCoreApplication::instance(), outcome.input, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // The wait unlocks the recursive mutex by one level only, so a caller must not hold it
    // already; the GUI thread could then never give its answer.
    sync.changed.wait_for(lock, kGuiWait, [&] { return pending->done || sync.stopping || sync.applicationGone; });
    if (pending->done)
        return pending->answer;
    pending->done = true; // a late answer from the GUI thread is dropped, its input not given
    lock.unlock();
    return refusal(request, sync.stopping || sync.applicationGone ? "no application" : "gui busy");
}

// "name#n" as the name and n, or -1 without "#n".
std::pair<QString, int> nameAndIndex(const QString& element)
{
    // The last # counts: "a#b#2" gives "a#b" and 2. If no number follows, as in "a#b", or a
    // negative one, the whole element is the name.
    const int hash = element.lastIndexOf('#');
    bool ok = false;
    const int index = hash >= 0 ? element.mid(hash + 1).toInt(&ok) : -1;
    if (!ok || index < 0)
        return { element, -1 };
    return { element.left(hash), index };
}

QWidget* topLevel(const QString& element)
{
    // Null when there is neither a modal widget nor an active window.
    if (element == "*") {
        QWidget* modal = QApplication::activeModalWidget();
        return modal ? modal : QApplication::activeWindow();
    }
    const auto [name, index] = nameAndIndex(element);
    QList<QWidget*> named;
    QList<QWidget*> ofClass;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        // The class name is compared only for windows that have no object name.
        if (widget->objectName() == name)
            named.append(widget);
        else if (widget->objectName().isEmpty() && name == widget->metaObject()->className())
            ofClass.append(widget);
    }
    // Class matches count only if no name matched. Without #n the first is taken, and an index
    // past the end gives null.
    return (named.isEmpty() ? ofClass : named).value(std::max(index, 0));
}

QWidget* child(QWidget* parent, const QString& element)
{
    const auto [name, index] = nameAndIndex(element);
    // The search covers all descendants, so a path may leave out levels between its elements.
    if (index < 0)
        return parent->findChild<QWidget*>(name);
    return parent->findChildren<QWidget*>(name).value(index);
}

// "main/panel/ok#1" means the window main, panel somewhere below it, then the second ok below
// that. The walk stops with null at the first element not found. Hidden children are found too, so
// callers that need a visible one must test for it.
QWidget* resolve(const QString& path)
{
    const QStringList elements = path.split('/');
    QWidget* widget = topLevel(elements.first());
    for (qsizetype i = 1; widget && i < elements.size(); ++i)
        widget = child(widget, elements[i]);
    return widget;
}

// True when a modal widget keeps the user's input from this widget.
bool blockedByModal(QWidget* widget)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    // Climbs from window to owning window: a dialog opened from the modal widget still takes
    // input, since the modal one is among its owners.
    for (QWidget* window = widget->window(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window == modal)
            return false;
    }
    // The modal widget does not own this window. If application-modal it blocks the window in any
    // case; if window-modal, only when it descends from that window, which the loop below looks
    // for.
    if (modal->windowModality() != Qt::WindowModal)
        return true;
    for (QWidget* parent = modal->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent->window() == widget->window())
            return true;
    }
    return false;
}

// The first matching type decides. Other types fall back to the window title, which is usually
// empty for a child widget.
QString shownText(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(widget))
        return QString::number(slider->value());
    return widget->windowTitle();
}

// Five tab-separated fields: class, visible, enabled, text and checked, for instance QPushButton,
// 1, 1, Save and a dash. The dash means the widget cannot be checked; an unchecked button gives 0.
QString describe(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const QString checked = button && button->isCheckable() ? QString::number(int(button->isChecked())) : "-";
    return QStringList { widget->metaObject()->className(), QString::number(int(widget->isVisible())),
        QString::number(int(widget->isEnabled())), escaped(shownText(widget)), checked }
        .join('\t');
}

// Goes depth first, a widget's own texts before its children's. A hidden widget ends its branch.
void collectTexts(const QWidget* widget, QStringList& texts)
{
    if (!widget->isVisible())
        return;
    QStringList own;
    if (widget->isWindow())
        own.append(widget->windowTitle());
    // shownText is called for these types only; for others it would add slider values or repeat a
    // window's title.
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLabel*>(widget)
        || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget))
        own.append(shownText(widget));
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        own.append(box->title());
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        // Lists all tabs, whichever page is shown.
        for (int i = 0; i < tabs->count(); ++i)
            own.append(tabs->tabText(i));
    }
    for (const QString& text : own) {
        if (!text.isEmpty())
            texts.append(escaped(text));
    }
    for (const QObject* object : widget->children()) {
        if (const auto* below = qobject_cast<const QWidget*>(object))
            collectTexts(below, texts);
    }
}

QStringList windowLines()
{
    QWidget* modal = QApplication::activeModalWidget();
    QStringList lines;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        const QString line = QStringList { widget->objectName(), widget->metaObject()->className(),
            escaped(widget->windowTitle()), widget == modal ? "modal" : "-" }
                                 .join('\t');
        // The active modal window comes first; the others keep Qt's order.
        if (widget == modal)
            lines.prepend(line);
        else
            lines.append(line);
    }
    return lines;
}

// "Return", "Escape", "Ctrl+S": a key and its modifiers, by Qt's names.
std::optional<std::pair<Qt::Key, Qt::KeyboardModifiers>> keyByName(const QString& name)
{
    static constexpr std::pair<const char*, Qt::KeyboardModifier> modifiers[] {
        { "Ctrl+", Qt::ControlModifier }, { "Shift+", Qt::ShiftModifier }, { "Alt+", Qt::AltModifier }
    };
    QString rest = name;
    Qt::KeyboardModifiers pressed;
    // Repeats until a pass strips nothing, so modifiers may come in any order: "Shift+Ctrl+S"
    // gives both and leaves S.
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, modifier] : modifiers) {
            const QLatin1String name(prefix);
            // A bare "Ctrl+" is not stripped and so fails in the key look-up.
            if (rest.startsWith(name) && rest.size() > name.size()) {
                pressed |= modifier;
                rest.remove(0, name.size());
                found = true;
            }
        }
    }
    bool ok = false;
    // Names must match Qt's enum in case too: S finds Key_S, s finds nothing.
    const int key = QMetaEnum::fromType<Qt::Key>().keyToValue(("Key_" + rest).toLatin1().constData(), &ok);
    if (!ok)
        return std::nullopt;
    return std::make_pair(Qt::Key(key), pressed);
}

void sendWheelSteps(QWidget* widget, int steps)
{
    const QPoint centre = widget->rect().center();
    // Qt counts 120 units for one wheel notch, so 2 steps give 240; negative steps turn the other
    // way.
    QWheelEvent wheel(QPointF(centre), QPointF(widget->mapToGlobal(centre)), QPoint(), QPoint(0, steps * 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marks the event as coming from the window system, like real wheel input.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(widget, &wheel);
}

void dragBy(QWidget* widget, QPoint by)
{
    // The moves start from the centre and end exactly on the target: 40 across is given as 10, 20,
    // 30 and 40.
    const QPoint start = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= kDragSteps; ++step)
        QTest::mouseMove(widget, start + by * step / kDragSteps);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, start + by);
}

// With the combo's list open: moves through it by keys to the item and takes it.
void pickFromOpenList(QComboBox* combo, int index)
{
    QAbstractItemView* view = combo->view();
    // The click before this may not have opened the list; then no key is sent.
    if (!view || !view->isVisible())
        return;
    // Going from row 1 to row 3 takes two Down presses. The item count bounds the loop, since a
    // row the keys cannot reach, such as a disabled item, would keep it going.
    for (int step = 0; step < combo->count() && view->currentIndex().row() != index; ++step)
        QTest::keyClick(view, view->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
}

// The request's text after its first `count` words, spaces inside kept.
QString restAfter(const QByteArray& request, int count)
{
    // "type main/edit a  b" with count 2 leaves "a  b"; too few words leave an empty text.
    QString text = QString::fromUtf8(request).trimmed();
    for (int i = 0; i < count; ++i) {
        const int space = text.indexOf(' ');
        text = space < 0 ? QString() : text.mid(space + 1).trimmed();
    }
    return text;
}

std::optional<int> integer(const QByteArray& word)
{
    // A word that is no number gives no value, which callers can tell from a real 0.
    bool ok = false;
    const int value = word.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The input a request gives a found widget, or a usage error.
struct Input
{
    // Left empty when the words were wrong; answer() then refuses with the usage text.
    std::function<void(QWidget*)> give;
    QString usage;
    // Checked against the found widget before the answer: an error or empty.
    std::function<QString(QWidget*)> check;
};

std::optional<QPoint> pointArgument(const QList<QByteArray>& words)
{
    // Without coordinates this is the null point, which QTest takes as the widget's centre. No
    // value at all means wrong arguments, such as x without y.
    if (words.size() == 2)
        return QPoint();
    const auto x = words.size() == 4 ? integer(words[2]) : std::nullopt;
    const auto y = words.size() == 4 ? integer(words[3]) : std::nullopt;
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

// Only parses: the functions returned hold copies of their arguments and run later on the GUI
// thread. A command not named below is treated as combo, so one added to kCommands needs its own
// branch here.
Input inputFor(const QList<QByteArray>& words, const QByteArray& request)
{
    const QByteArray& command = words.first();
    if (command == "click" || command == "doubleclick") {
        const auto point = pointArgument(words);
        if (!point)
            return { {}, "usage: " + QString::fromUtf8(command) + " <path> [x y]", {} };
        if (command == "click")
            return { [at = *point](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at); }, {}, {} };
        return { [at = *point](QWidget* w) {
                    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
                    QPointer<QWidget> target(w);
                    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
                    // Handlers of the double click may have deleted the widget, for instance by
                    // closing its window.
                    if (target)
                        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
                },
            {}, {} };
    }
    if (command == "type") {
        const QString text = restAfter(request, 2);
        if (words.size() < 3)
            return { {}, "usage: type <path> <text>", {} };
        return { [text](QWidget* w) {
                    w->activateWindow();
                    // With this reason a line edit does not select its text as it would for Tab,
                    // so typing does not replace what is there.
                    w->setFocus(Qt::OtherFocusReason);
                    QTest::keyClicks(w, text);
                },
            {}, {} };
    }
    if (command == "key") {
        const auto key = words.size() == 3 ? keyByName(QString::fromUtf8(words[2])) : std::nullopt;
        if (!key)
            return { {}, "usage: key <path> <name>", {} };
        return { [key = *key](QWidget* w) { QTest::keyClick(w, key.first, key.second); }, {}, {} };
    }
    if (command == "wheel") {
        const auto steps = words.size() == 3 ? integer(words[2]) : std::nullopt;
        if (!steps)
            return { {}, "usage: wheel <path> <steps>", {} };
        return { [steps = *steps](QWidget* w) { sendWheelSteps(w, steps); }, {}, {} };
    }
    if (command == "drag") {
        const auto dx = words.size() == 4 ? integer(words[2]) : std::nullopt;
        const auto dy = words.size() == 4 ? integer(words[3]) : std::nullopt;
        if (!dx || !dy)
            return { {}, "usage: drag <path> <dx> <dy>", {} };
        return { [by = QPoint(*dx, *dy)](QWidget* w) { dragBy(w, by); }, {}, {} };
    }
    // combo
    const QString item = restAfter(request, 2);
    if (words.size() < 3)
        return { {}, "usage: combo <path> <item>", {} };
    // The request's words lose their outer blanks; so may the item's text.
    const auto indexOf = [item](QWidget* w) {
        // -1 stands for a wrong widget type and for a missing item alike; the check below tells
        // them apart. Of equal items the first is taken.
        const auto* combo = qobject_cast<QComboBox*>(w);
        if (!combo)
            return -1;
        for (int index = 0; index < combo->count(); ++index) {
            if (combo->itemText(index).trimmed() == item)
                return index;
        }
        return -1;
    };
    return { [indexOf](QWidget* w) {
                // Looked up again, as the items may have changed since the check.
                const int index = indexOf(w);
                QTest::mouseClick(w, Qt::LeftButton);
                QPointer<QComboBox> combo(qobject_cast<QComboBox*>(w));
                // The keys go in a further event, once the click has been handled and the list can
                // be open. The combo may be deleted by then, hence the QPointer.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [combo, index] {
                        if (combo)
                            pickFromOpenList(combo, index);
                    },
                    Qt::QueuedConnection);
            },
        {},
        [indexOf, item](QWidget* w) {
            if (!qobject_cast<QComboBox*>(w))
                return QString("not a combo box");
            return indexOf(w) < 0 ? "no such item " + item : QString();
        } };
}

// Plain arrays: the channel's thread may still read them while the module's
// static objects are destroyed at exit.
constexpr const char* kCommands[] = { "windows", "widget", "texts", "property", "grab", "click", "doubleclick", "type",
    "key", "wheel", "drag", "combo" };

} // namespace

SimInputFace::SimInputFace()
{
    GuiSync& sync = guiSync();
    const std::lock_guard<std::recursive_mutex> lock(sync.mutex);
    // The flags are shared by the whole process, so a new face must clear the stop left by an
    // earlier one.
    sync.stopping = false;
    watchApplication(sync);
}

SimInputFace::~SimInputFace()
{
    stop();
    GuiSync& sync = guiSync();
    const std::lock_guard<std::recursive_mutex> lock(sync.mutex);
    // Once the application has gone, its post routines have run and are forgotten.
    if (sync.watchingApplication && !sync.applicationGone)
        qRemovePostRoutine(&applicationGone);
    // Lets a later face register the routine again.
    sync.watchingApplication = false;
}

// A request now waiting returns, and later ones are refused with "no application" until a new face
// is made. A second call changes nothing.
void SimInputFace::stop()
{
    GuiSync& sync = guiSync();
    const std::lock_guard<std::recursive_mutex> lock(sync.mutex);
    sync.stopping = true;
    sync.changed.notify_all();
}

bool SimInputFace::handles(const QByteArray& command)
{
    return std::any_of(std::begin(kCommands), std::end(kCommands), [&](const char* name) { return command == name; });
}

// The words must not be empty. Lambdas passed to onGuiThread capture by value, because after a
// time-out this call has returned while its work may still run.
QByteArray SimInputFace::answer(const QList<QByteArray>& words, const QByteArray& request)
{
    const QByteArray& command = words.first();
    if (command == "windows") {
        if (words.size() != 1)
            return refusal(request, "usage: windows");
        return onGuiThread(request, [] { return Outcome { okLines(windowLines()), {} }; });
    }
    if (words.size() < 2)
        return refusal(request, "usage: " + QString::fromUtf8(command) + " <path> ...");
    const QString path = QString::fromUtf8(words[1]);
    const auto notFound = [request, path] { return refusal(request, "no such widget " + path); };

    if (command == "widget" || command == "texts" || command == "property") {
        // property needs exactly three words, the others two: "widget a b" fails the first test,
        // "widget a b c" the second.
        if ((command == "property") != (words.size() == 3) || words.size() > 3)
            return refusal(request,
                "usage: " + QString::fromUtf8(command) + (command == "property" ? " <path> <name>" : " <path>"));
        const QByteArray property = words.value(2);
        return onGuiThread(request, [command, path, property, notFound] {
            const QWidget* widget = resolve(path);
            if (!widget)
                return Outcome { notFound(), {} };
            if (command == "widget")
                return Outcome { okLines({ describe(widget) }), {} };
            // An unknown property gives one empty line, not an error.
            if (command == "property")
                return Outcome { okLines({ escaped(widget->property(property.constData()).toString()) }), {} };
            QStringList texts;
            collectTexts(widget, texts);
            return Outcome { okLines(texts), {} };
        });
    }

    if (command == "grab") {
        const QString file = restAfter(request, 2);
        if (words.size() < 3)
            return refusal(request, "usage: grab <path> <file>");
        return onGuiThread(request, [request, path, file, notFound] {
            QWidget* widget = resolve(path);
            if (!widget)
                return Outcome { notFound(), {} };
            // The format is PNG whatever the file's suffix. Unlike input, a grab is not refused
            // for a hidden or blocked widget.
            if (!widget->grab().save(file, "PNG"))
                return Outcome { refusal(request, "cannot write " + file), {} };
            return Outcome { okLines({}), {} };
        });
    }

    const Input input = inputFor(words, request);
    if (!input.give)
        return refusal(request, input.usage);
    return onGuiThread(request, [request, path, input, notFound] {
        QWidget* widget = resolve(path);
        if (!widget)
            return Outcome { notFound(), {} };
        QString problem;
        // QTest hands events directly to the widget, even one behind a modal window, so what a
        // user could not reach must be refused here. The first problem found is reported.
        if (!widget->isVisible())
            problem = "not visible " + path;
        else if (blockedByModal(widget))
            problem = "blocked by a modal window " + path;
        else if (input.check)
            problem = input.check(widget);
        if (!problem.isEmpty())
            return Outcome { refusal(request, problem), {} };
        // ok says that the input was accepted, not that it has taken effect. It runs in a later
        // event, and if the widget is deleted before that, nothing is given.
        return Outcome { okLines({}), [target = QPointer<QWidget>(widget), give = input.give] {
                            if (target)
                                give(target);
                        } };
    });
}
