#include "engine/platform/MessageBox.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "engine/platform/QuitSignals.h"
#include "engine/ui/Utf8.h"

namespace {

/// The game's process while it shows a box, and 0 otherwise. Under X11, SDL draws the box in a process that it forks.
std::atomic<pid_t> boxOwner = 0;

/// In a process forked while a box shows: it ends with the game, which a signal may end while the box waits, so that
/// no box and no hold on the data folder outlive the game.
void EndWithTheBoxOwner() {
    const pid_t owner = boxOwner.load();
    if (owner == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended before the line above.
    if (getppid() != owner) _exit(EXIT_FAILURE);
}

/// Breaks a text that holds no line break into lines of `kMessageBoxColumns` characters at most.
void WrapLine(std::string_view line, std::string& wrapped) {
    // Where each character begins, and where the last one ends.
    std::vector<size_t> starts;
    for (std::string_view rest = line; !rest.empty(); Utf8::Take(rest)) starts.push_back(line.size() - rest.size());
    starts.push_back(line.size());
    const auto at = [&](size_t character) { return line[starts[character]]; };
    const auto mayEndBefore = [&](size_t character) {
        return at(character) == ' ' || at(character - 1) == ' ' || at(character - 1) == '/';
    };

    const size_t count = starts.size() - 1;
    size_t begin = 0;
    while (count - begin > kMessageBoxColumns) {
        size_t end = begin + kMessageBoxColumns;
        while (end > begin + 1 && !mayEndBefore(end)) --end;
        if (!mayEndBefore(end)) end = begin + kMessageBoxColumns;
        size_t last = end;
        while (last > begin + 1 && at(last - 1) == ' ') --last;
        wrapped.append(line.substr(starts[begin], starts[last] - starts[begin])).push_back('\n');
        for (begin = end; begin < count && at(begin) == ' ';) ++begin;
    }
    wrapped.append(line.substr(starts[begin]));
}

}  // namespace

bool ShowMessageBox(const std::string& title, const std::string& text) {
    // Without a display SDL still runs a helper program for the box, which complains on standard error and is then
    // taken for a box that was shown.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
    // Nobody may be there to close the box, as at a logout. The box is the last thing that the game does, so a signal
    // that comes while it waits ends the game at once.
    const QuitSignals ending(QuitSignals::Answer::EndAtOnce);
    if (QuitSignals::HaveCome()) return false;
    [[maybe_unused]] static const int forksEndWithTheGame = pthread_atfork(nullptr, nullptr, &EndWithTheBoxOwner);
    boxOwner = getpid();
    // SDL opens a display of its own for the box, so this works before the window exists and after it has gone.
    const bool shown =
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapForMessageBox(text).c_str(), nullptr) == 0;
    boxOwner = 0;
    return shown;
}

std::string WrapForMessageBox(std::string_view text) {
    std::string wrapped;
    for (size_t begin = 0;;) {
        const size_t end = text.find('\n', begin);
        WrapLine(text.substr(begin, end - begin), wrapped);
        if (end == text.npos) return wrapped;
        wrapped.push_back('\n');
        begin = end + 1;
    }
}
