#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QPlainTextEdit;

// Installs the message handler and the hidden "Debug information" window,
// which is made when it is first asked for and then shows every line logged
// since.
void installDebugConsole();

// The message handler: a coloured line on stderr at once, the bare message in
// the window (handed to the GUI thread when logged elsewhere).
void debugMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The hidden log window, made on the first call; null before
// installDebugConsole and after releaseDebugConsole.
QPlainTextEdit* debugConsoleWindow();

// Destroys the window; called before the application object is destroyed.
// From then on the handler writes to stderr only.
void releaseDebugConsole();

// The stderr line of one message, as the handler writes it (local 8-bit).
QByteArray debugConsoleLine(QtMsgType type, const QString& message);

// Most lines the window keeps; older ones are dropped first.
constexpr int kDebugConsoleMaximumLines = 100000;
