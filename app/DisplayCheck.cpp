/*
 * Swaps in a message handler while the application object is being made and puts the former one
 * back afterwards. Messages collect in gHeld, whose non-null state also marks that the check is
 * active, so finish() does nothing when begin() left the handler alone.
 */
#include "app/DisplayCheck.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char* const DisplayCheck::kMessage = "Quorvix needs a display: run it in a desktop session, or without one with "
                                           "QT_QPA_PLATFORM=offscreen, or under a virtual X server (xvfb-run -a Quorvix)";

namespace {

struct HeldMessage
{
    QtMsgType type;
    // A copy, since the context only lends its category pointer for the duration of the handler
    // call.
    QByteArray category;
    QString text;
};

QtMessageHandler gPrevious = nullptr;
QList<HeldMessage>* gHeld = nullptr;

bool choosesPlatform(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "-platform") == 0 || std::strcmp(argv[index], "--platform") == 0)
            return true;
    }
    return false;
}

void pass(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (gPrevious)
        gPrevious(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "%s\n", DisplayCheck::kMessage);
        std::fflush(stderr);
        // Leaves at once, without static destructors or exit handlers; returning would let Qt
        // abort.
        std::_Exit(DisplayCheck::kExitCode);
    }
    // Other fatal messages cannot wait for finish(), because Qt ends the process once the handler
    // returns.
    if (type == QtFatalMsg) {
        pass(type, context, text);
        return;
    }
    gHeld->append({ type, context.category, text });
}

} // namespace

void DisplayCheck::begin(int argc, char** argv)
{
    if (gHeld || choosesPlatform(argc, argv))
        return;
    gHeld = new QList<HeldMessage>;
    gPrevious = qInstallMessageHandler(holdBack);
}

void DisplayCheck::finish()
{
    if (!gHeld)
        return;
    qInstallMessageHandler(gPrevious);
    for (const HeldMessage& message : std::as_const(*gHeld)) {
        // File, line and function were not kept, so only the category is restored.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        pass(message.type, context, message.text);
    }
    delete gHeld;
    gHeld = nullptr;
}
