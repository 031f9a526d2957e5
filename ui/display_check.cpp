/*
 * Decides whether a display is named, and while a TDisplayFailureGuard lives, catches every
 * toolkit message in HoldMessage, which keeps copies of them in a shared list under a mutex. A
 * fatal message ends the process at once with one NoDisplayLine on standard error. Its reason
 * comes from an earlier held warning. Otherwise the guard's destructor restores the previous
 * handler and passes the held messages to it in order.
 */
#include "ui/display_check.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "cli/error_line.h"

namespace {

// A message with copies of what its context points to.
struct THeldMessage {
    QtMsgType type;
    QString text;
    std::string file, function, category;
    int line;
};

// Guards held, which both the handler and the guard's destructor reach.
std::mutex heldLock;
std::vector<THeldMessage> held;
QtMessageHandler previous = nullptr;

// The toolkit names the display it could not reach in a warning before it gives up.
std::string ReasonOf(const std::vector<THeldMessage>& messages) {
    // The first matching message gives the reason; without one the generic reason is used.
    for (const THeldMessage& message : messages)
        if (message.text.contains(QLatin1String("could not connect to display")))
            return message.text.trimmed().toStdString();
    return "the platform could not be started";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::lock_guard lock(heldLock);
    // The line is written and flushed, then _Exit ends the process with status 1 without running
    // destructors, so the held messages are never passed on.
    if (type == QtFatalMsg) {
        const std::string line = NoDisplayLine(ReasonOf(held)) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Null context pointers are stored as empty strings.
    held.push_back({type, text, context.file ? context.file : "", context.function ? context.function : "",
                    context.category ? context.category : "", context.line});
}

}  // namespace

// Only whether any of the three variables is set and non-empty; no display is contacted.
bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    return false;
}

std::string NoDisplayLine(const std::string& reason) {
    return OneLine("quenlor: no display to open the window on (" + reason +
                   "); `quenlor --report FILE.pdf` writes the design report without one, and quenlor-cli "
                   "calculates designs on the command line");
}

TDisplayFailureGuard::TDisplayFailureGuard() { previous = qInstallMessageHandler(HoldMessage); }

TDisplayFailureGuard::~TDisplayFailureGuard() {
    // The handler is put back before the replay, so the replayed messages are not caught again.
    qInstallMessageHandler(previous);
    std::vector<THeldMessage> messages;
    {
        std::lock_guard lock(heldLock);
        // The list is swapped out under the lock and replayed outside it, leaving held empty.
        messages.swap(held);
    }
    for (THeldMessage& message : messages) {
        const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str());
        if (previous) previous(message.type, context, message.text);
    }
}
