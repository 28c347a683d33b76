#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

/// Collects the log while it lives. An error line that the test does not take fails it.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// The error lines since the last call.
    std::vector<std::string> TakeErrors();
    /// How many lines of either level contain `text`.
    int Count(std::string_view text) const;

private:
    Log::Sink _previous;
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};
