#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include <vector>

#include "engine/platform/QuitSignals.h"
#include "engine/ui/Utf8.h"

namespace {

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
    // SDL opens a display of its own for the box, so this works before the window exists and after it has gone.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), WrapForMessageBox(text).c_str(), nullptr) == 0;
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
