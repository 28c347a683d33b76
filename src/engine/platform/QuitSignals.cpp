#include "engine/platform/QuitSignals.h"

#include <atomic>

namespace {

/// A signal handler can reach nothing else. It may run on any thread, so the flag is atomic, and free of locks, which
/// a handler may not take.
std::atomic<bool> quitSignalHasCome = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void NoteQuitSignal(int /*signal*/) {
    quitSignalHasCome = true;
}

}  // namespace

QuitSignals::QuitSignals(Answer answer) {
    struct sigaction action {};
    action.sa_handler = answer == Answer::Note ? &NoteQuitSignal : SIG_DFL;
    sigemptyset(&action.sa_mask);
    // So that a signal breaks off no read or write of another thread.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &_previous[i]);
        // One that the game was started to ignore, as under nohup or as a script's background job, stays ignored, as
        // it does for any program that leaves it alone.
        if (_previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
    }
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &_previous[i], nullptr);
}

bool QuitSignals::HaveCome() {
    return quitSignalHasCome;
}
