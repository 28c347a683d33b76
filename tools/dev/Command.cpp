/*
 * Holds the list of commands, and decides how results and log lines leave the program.
 */
#include "dev/Command.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

std::vector<std::unique_ptr<Command>>& Command::All() {
    // Created on first use, so commands can register themselves during static initialization,
    // whichever file comes first.
    static std::vector<std::unique_ptr<Command>> commands;
    return commands;
}

void Command::Print(const nlohmann::ordered_json& result) {
    std::cout << result.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << std::endl;
}

void Command::QuietenLog() {
    // The inner SetSink runs first and hands back the sink in use, to which the filter passes the
    // errors.
    Log::SetSink([write = Log::SetSink(nullptr)](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) write(level, line);
    });
}
