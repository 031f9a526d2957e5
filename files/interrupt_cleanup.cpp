/*
 * Installs one handler for SIGINT, SIGTERM and SIGHUP that unlinks the armed name and re-raises
 * the signal under its default action. Arm and Disarm publish the name through a fixed buffer and
 * an atomic flag that the handler reads. The destructor puts back only the actions the constructor
 * replaced.
 */
#include "files/interrupt_cleanup.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads the flag");

// A fixed buffer, so the handler reads the name without allocating anything.
char armedName[PATH_MAX];
std::atomic<bool> armed{false};

// Only async-signal-safe calls: unlink, sigaction, raise.
extern "C" void RemoveAndEnd(int signal) {
    // unlink and sigaction may set errno, so the interrupted code's errno is put back.
    const int savedErrno = errno;
    // The acquire load pairs with Arm's release store: a true flag means the copy of the name is
    // complete.
    if (armed.load(std::memory_order_acquire)) ::unlink(armedName);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Pending until the handler returns (the signal is blocked while it
    // runs), then the default action ends the program.
    ::raise(signal);
    errno = savedErrno;
}

}  // namespace

TInterruptCleanup::TInterruptCleanup() : saved_{{SIGINT, {}, false}, {SIGTERM, {}, false}, {SIGHUP, {}, false}} {
    struct sigaction handler {};
    handler.sa_handler = RemoveAndEnd;
    sigemptyset(&handler.sa_mask);
    for (TSaved& s : saved_) {
        if (::sigaction(s.signal, nullptr, &s.action) != 0) continue;
        // Only a plain SIG_DFL action is replaced; SIG_IGN and any SA_SIGINFO action stay.
        const bool defaultAction = !(s.action.sa_flags & SA_SIGINFO) && s.action.sa_handler == SIG_DFL;
        s.replaced = defaultAction && ::sigaction(s.signal, &handler, nullptr) == 0;
    }
}

TInterruptCleanup::~TInterruptCleanup() {
    Disarm();
    for (const TSaved& s : saved_)
        if (s.replaced) ::sigaction(s.signal, &s.action, nullptr);
}

bool TInterruptCleanup::Arm(const std::string& path) {
    // Clearing the flag first keeps the handler away from a half-copied name.
    armed.store(false, std::memory_order_release);
    // There must be room for the terminating NUL: a path of PATH_MAX−1 bytes fits, and a longer
    // one fails with the flag left false.
    if (path.size() >= sizeof armedName) return false;
    std::memcpy(armedName, path.c_str(), path.size() + 1);
    armed.store(true, std::memory_order_release);
    return true;
}

void TInterruptCleanup::Disarm() { armed.store(false, std::memory_order_release); }
