/*
 * Passes formatted lines to one replaceable sink. A single mutex covers both replacing the sink
 * and calling it, so lines from several threads reach it one at a time.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/core/TypeName.h"

namespace Log {
namespace {

void WriteToStandardError(Level level, std::string_view line) {
    const std::string text = fmt::format("[{}] {}\n", level == Level::Error ? "error" : "info", line);
    std::fputs(text.c_str(), stderr);
}

std::mutex sinkMutex;
Sink currentSink = WriteToStandardError;

}  // namespace

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(sinkMutex);
    // The mutex is held during the call, so a sink must not write to the log or replace the sink
    // itself.
    currentSink(level, line);
}

void Failure(const std::type_info& culprit, const std::exception& failure) {
    Error("{}: {}", FullTypeName(culprit), failure.what());
}

}  // namespace Log
