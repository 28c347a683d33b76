#include "dev/monkey/Trail.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string_view>

namespace {

constexpr size_t kLength = 40;
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGINT, SIGTERM};

// A signal handler can be handed nothing.
std::atomic<const Trail*> livingTrail;
std::map<int, struct sigaction> earlierHandlers;

/// Allocates nothing: the heap may be what is broken.
void WriteLine(std::string_view start, std::string_view rest) {
    for (const std::string_view text : {start, rest, std::string_view("\n")}) {
        if (write(STDERR_FILENO, text.data(), text.size()) < 0) return;
    }
}

void WriteLivingTrail() {
    const Trail* trail = livingTrail.exchange(nullptr);
    if (!trail) return;
    WriteLine("The monkey's last actions:", "");
    for (const std::string& action : trail->GetActions()) WriteLine("  ", action);
    WriteLine("To repeat: ", trail->GetRepeat());
}

void HandleFatalSignal(int number, siginfo_t* info, void*) {
    WriteLivingTrail();
    sigaction(number, &earlierHandlers.at(number), nullptr);
    // A fault happens again by itself, and then shows a sanitizer its true place. A signal that was sent does not.
    if (info->si_code <= 0 || number == SIGINT) raise(number);
}

}  // namespace

// The sanitizers call these, by name, when they have found something.
extern "C" void __asan_on_error() {
    WriteLivingTrail();
}

extern "C" void __ubsan_on_report() {
    WriteLivingTrail();
}

Trail::Trail(std::string repeat) : _repeat(std::move(repeat)) {
    livingTrail = this;
    struct sigaction handler {};
    handler.sa_sigaction = HandleFatalSignal;
    handler.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (const int number : kFatalSignals) sigaction(number, &handler, &earlierHandlers[number]);
}

Trail::~Trail() {
    for (const auto& [number, handler] : earlierHandlers) sigaction(number, &handler, nullptr);
    livingTrail = nullptr;
}

void Trail::Add(std::string action) {
    if (_actions.size() == kLength) _actions.pop_front();
    _actions.push_back(std::move(action));
}
