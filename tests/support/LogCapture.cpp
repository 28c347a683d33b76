/*
 * Puts a sink in the log's place that files every line under a mutex and keeps error lines a
 * second time in their own list. Errors still in that list at destruction become test failures.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(line);
        if (level == Log::Level::Error) _errors.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(_previous));
    for (const std::string& line : _errors) ADD_FAILURE() << "unexpected error line: " << line;
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::scoped_lock lock(_mutex);
    // Taken errors no longer fail the test, but they stay in _lines, so Count still finds them.
    return std::exchange(_errors, {});
}

int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const auto& line) { return line.find(text) != line.npos; }));
}
