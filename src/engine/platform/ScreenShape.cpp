/*
 * Works out sizes for a portrait game: reads one from text, picks one for the window, and places
 * the game inside a window of any shape.
 */
#include "engine/platform/ScreenShape.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;
constexpr Vec2 kPhone(720, 1280);
constexpr float kWidestShape = 3.0f / 4;
/// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDesktop = 0.88f;

/// Zero when the text is not a usable side.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The whole text must be digits, so "720px" fails. A number too large for an int leaves the
    // side at 0, which the range check turns down.
    const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
    return isNumber && side >= kShortestSide && side <= kLongestSide ? side : 0;
}

}  // namespace

Vec2 ParseScreenSize(std::string_view text) {
    const size_t cross = text.find('x');
    const Vec2 size(ParseSide(text.substr(0, cross)), cross == text.npos ? 0 : ParseSide(text.substr(cross + 1)));
    if (size.x == 0 || size.y == 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 720x1280, with sides from {} to {}.",
                                                text, kShortestSide, kLongestSide));
    }
    return size;
}

Vec2 ChooseWindowSize(Vec2 desktop) {
    // The share of the phone's size that fits each way. A desktop of 1920x1080 gives about 2.35
    // and 0.74; the smaller wins, for a window of 535x950.
    const Vec2 room = desktop * kShareOfDesktop / kPhone;
    return glm::round(kPhone * std::min({room.x, room.y, 1.0f}));
}

Rect FitScreen(Vec2 window) {
    const float width = std::min(window.x, std::ceil(window.y * kWidestShape));
    // Rounded down to a whole pixel, so an odd one goes to the right bar. A window of 1920x1080
    // gets a width of 810 and a bar of 555.
    const float bar = std::floor((window.x - width) / 2);
    return {{bar, 0}, {bar + width, window.y}};
}
