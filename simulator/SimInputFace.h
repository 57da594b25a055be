#pragma once

#include <QByteArray>
#include <QList>

// The control channel's input face: another process looks at the program's
// widgets and gives them a user's input (synthetic mouse, key and wheel
// events) through the simulator module loaded into the program. Requests:
//
//   windows                     objectName TAB className TAB title TAB modal|- per visible window
//   widget <path>               className TAB visible TAB enabled TAB text TAB checked|-
//   texts <path>                every visible text under the widget, in tree order
//   property <path> <name>      the property as text
//   grab <path> <file...>       saves a picture of the widget as a PNG file
//   click <path> [x y] | doubleclick <path> [x y]
//   type <path> <text...> | key <path> <KeyName> | wheel <path> <steps>
//   drag <path> <dx> <dy> | combo <path> <item text...>   (the item's text without its outer blanks)
//
// A path is object names joined by "/": the first a visible top-level
// widget ("*" for the active modal widget, else the active window; a window
// without a name goes by its class name), each
// further one found below the previous; "name#n" takes the n-th match. In
// answers, a backslash, a line end and a tab inside a text are written
// "\\", "\n" and "\t".
//
// Widget work runs on the GUI thread. Queries wait for it (bounded); input
// is answered once the widget is found and is given afterwards, so a click
// that opens a modal box does not hold the channel while the box is open.
class SimInputFace
{
public:
    SimInputFace();
    ~SimInputFace();
    SimInputFace(const SimInputFace&) = delete;
    SimInputFace& operator=(const SimInputFace&) = delete;

    static bool handles(const QByteArray& command);
    // The answer to one request ("ok N" and N lines, or "error <reason>").
    QByteArray answer(const QList<QByteArray>& words, const QByteArray& request);
    // Ends every wait for the GUI thread (the channel is closing).
    void stop();
};
