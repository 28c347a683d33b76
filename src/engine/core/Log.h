#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <typeinfo>

/// The debug log. Any thread may write to it.
namespace Log {

enum class Level { Info, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Sends the lines to `sink` and returns the sink used so far. At first they go to standard error.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view line);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Failure(const std::type_info& culprit, const std::exception& failure);

/// Runs game code for the engine: an exception is logged under the culprit's name, and the frame goes on.
template <typename Function>
void Guard(const std::type_info& culprit, Function&& function) {
    try {
        function();
    } catch (const std::exception& failure) {
        Failure(culprit, failure);
    }
}

}  // namespace Log
