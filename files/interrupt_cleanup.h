#pragma once
// Removes a hidden file being written when the program is ended by a
// signal. While a guard lives, SIGINT, SIGTERM and SIGHUP whose action is
// the default one (ending the program) get a handler that removes the armed
// name and then ends the program by the default action, as if the handler
// had not been there. A handler of the program's own and an ignored signal
// are left alone: the program does not end there, and the write finishes.
// The handler may run on any thread of the program (a signal for the
// process goes to any thread that does not block it), so the name lives in
// memory of its own, published with a lock-free flag.
//
// One guard at a time; the destructor puts the earlier actions back.

#include <csignal>
#include <string>

class TInterruptCleanup {
public:
    TInterruptCleanup();
    ~TInterruptCleanup();
    TInterruptCleanup(const TInterruptCleanup&) = delete;
    TInterruptCleanup& operator=(const TInterruptCleanup&) = delete;

    // The name to remove from now on (armed before the file is created, so
    // that no moment leaves it behind); false where the name is too long to
    // keep, which no file name the system accepts is.
    bool Arm(const std::string& path);
    // Nothing to remove any more (the file was renamed or removed).
    void Disarm();

private:
    struct TSaved {
        int signal;
        struct sigaction action;
        bool replaced;
    };
    TSaved saved_[3];
};
