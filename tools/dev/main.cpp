/*
 * Turns the command line into one run of one command. Each command becomes a subcommand with its
 * own arguments and the shared options, the parser writes the values straight into their targets,
 * and the chosen command runs with the result. The exit code is 1 if the run fails or if anything
 * logs an error on the way, even when the command itself reports success.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <cmath>
#include <map>

#include "dev/Command.h"
#include "engine/core/Log.h"
#include "engine/platform/ScreenShape.h"
#include "engine/platform/SystemClock.h"

namespace {

// Every subcommand writes to the same `options`, which works because just one of them is parsed.
void AddSharedOptions(CLI::App& parser, RunOptions& options) {
    parser.add_option("--data-dir", options.dataFolder, "Save and settings; a new temporary folder by default");
    parser.add_option("--assets", options.assetFolders, "Searched before the game's own assets")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    parser.add_option("--clock", options.clock, "The wall clock at the start, as Unix time");
    parser.add_option("--seed", options.seed, "The same seed, clock and input give the same run");
    parser.add_option("--fps", options.fps, "Frames per second of game time")->check(CLI::Range(3, 1000));
    parser.add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.screenSize = ParseScreenSize(text); },
        "The screen, as WxH");
    parser.add_flag("--cash", options.build.cashEnabled, "Switch the cash feature on");
}

void AddArgument(CLI::App& parser, const Argument& argument) {
    // A flag takes no value on the command line, so it cannot go through `add_option` like the
    // rest.
    if (bool* const* flag = std::get_if<bool*>(&argument.value)) {
        parser.add_flag(argument.name, **flag, argument.help);
        return;
    }
    CLI::Option* option = std::visit(
        [&](auto* value) { return parser.add_option(argument.name, *value, argument.help); }, argument.value);
    // An argument named without dashes is positional and must be given.
    if (option->get_positional()) {
        option->required();
    } else if (option->get_expected_max() > 1) {
        // A list is one word, as in `a,b,c`. Otherwise it would swallow the words that follow it.
        option->delimiter(',')->allow_extra_args(false);
    }
}

bool Run(int argc, char** argv) {
    CLI::App program("Runs Big Top Park with no display, for developers and CI.", "bigtop-dev");
    program.require_subcommand(1);
    // Whole seconds, so that the start can be repeated exactly with `--clock`.
    RunOptions options{.clock = std::floor(SystemClock().UnixTime())};
    std::map<const CLI::App*, Command*> commands;
    for (const auto& command : Command::All()) {
        const Command::Usage usage = command->GetUsage();
        CLI::App& parser = *program.add_subcommand(usage.name, usage.help);
        for (const Argument& argument : usage.arguments) AddArgument(parser, argument);
        AddSharedOptions(parser, options);
        commands[&parser] = command.get();
    }
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& stop) {
        // A request for help arrives here too, with exit code 0, and counts as success.
        return program.exit(stop) == 0;
    }
    // Exactly one subcommand is required above, so there is a first one.
    return commands.at(program.get_subcommands().front())->Run(options);
}

}  // namespace

int main(int argc, char** argv) {
    // Atomic, as any thread may log.
    std::atomic<bool> failed = false;
    const Log::Sink write = Log::SetSink(nullptr);
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) failed = true;
        write(level, line);
    });
    try {
        if (!Run(argc, argv)) failed = true;
    } catch (const std::exception& failure) {
        // Goes through the sink above, which sets `failed`.
        Log::Error("{}", failure.what());
    }
    // The sink refers to local variables, so it must go before they do.
    Log::SetSink(write);
    return failed ? 1 : 0;
}
