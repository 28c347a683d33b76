#pragma once

#include <string>
#include <string_view>

/// `inner` within `levels` of `open` and `close`, such as "[[[1]]]".
inline std::string Nest(int levels, std::string_view open, std::string_view inner, std::string_view close) {
    std::string text;
    for (int level = 0; level < levels; ++level) text += open;
    text += inner;
    for (int level = 0; level < levels; ++level) text += close;
    return text;
}
