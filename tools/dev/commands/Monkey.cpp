/*
 * Lets a random player loose on one or more starting saves and prints one JSON result for each.
 * Every save gets an equal share of the time, a new driver and a trail of its own. When an
 * invariant breaks, the exception is caught, and the trail supplies the last actions and the
 * command that repeats the run.
 */
#include "dev/monkey/Monkey.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "dev/Command.h"
#include "dev/Driver.h"
#include "dev/monkey/Trail.h"

namespace {

class MonkeyCommand : public Command {
public:
    Usage GetUsage() override {
        return {"monkey",
                "Plays with random touches, pauses, restarts, clock jumps and video outcomes, and fails when an "
                "invariant breaks.",
                {{"--minutes", &_minutes, "Game time in all, shared evenly among the saves"},
                 {"--from", &_saves,
                  "The saves to start from: new, middle, late. All three by default, and with "
                  "--data-dir the one that is there"},
                 {"--taps", &_listsTaps, "Also report how often each control was tapped"},
                 {"--log", &_showsLog, "Show the game's whole log, and not only its errors"}}};
    }

    bool Run(RunOptions options) override {
        // Written as a negation so that NaN is refused too, along with zero and negative numbers.
        if (!(_minutes > 0)) throw std::invalid_argument("--minutes must be more than 0");
        if (_saves.empty()) _saves = options.dataFolder.empty() ? Names{"new", "middle", "late"} : Names{"new"};
        // Parses every name before the first game and drops the results, so that a name the parser
        // throws on ends the command before any time is spent playing.
        std::ranges::for_each(_saves, ParseStartingSave);
        if (!_showsLog) QuietenLog();
        // Stops at the first save that fails; the ones after it are not played.
        return std::ranges::all_of(_saves, [&](const std::string& save) { return PlayFrom(save, options); });
    }

private:
    using Names = std::vector<std::string>;

    bool PlayFrom(const std::string& save, const RunOptions& options) const {
        // With the default 10 minutes and three saves, each gets 3.33 minutes.
        const double minutes = _minutes / static_cast<double>(_saves.size());
        Trail trail(DescribeRun(save, minutes, options));
        Driver game(options);
        Monkey monkey(game, ParseStartingSave(save), trail);
        nlohmann::ordered_json result{{"ok", true}, {"from", save}, {"seed", options.seed}};
        try {
            monkey.Play(minutes * 60);
        } catch (const std::exception& failure) {
            result["ok"] = false;
            result["error"] = failure.what();
            result["repeat"] = trail.GetRepeat();
            result["last_actions"] = trail.GetActions();
        }
        const Monkey::Tally& tally = monkey.GetTally();
        result["seconds"] = std::lround(monkey.GetSecondsPlayed());
        result["actions"] = tally.actions;
        result["starts"] = tally.starts;
        result["ways_back"] = tally.waysBack;
        result["controls"] = tally.taps.size();
        if (_listsTaps) result["taps"] = tally.taps;
        Print(result);
        return result["ok"];
    }

    // Names this save alone and its share of the minutes, not the whole command's. The number is
    // printed with all the digits it needs to be read back exactly, such as 3.3333333333333335,
    // since a different length would make it a different run. An option that changes how the game
    // plays has to be added here as well.
    static std::string DescribeRun(const std::string& save, double minutes, const RunOptions& options) {
        std::string command =
            fmt::format("bigtop-dev monkey --from {} --minutes {} --seed {} --clock {} --fps {} --size {}x{}", save,
                        minutes, options.seed, options.clock, options.fps, options.screenSize.x, options.screenSize.y);
        if (options.build.cashEnabled) command += " --cash";
        for (const auto& folder : options.assetFolders) command += " --assets " + folder.string();
        return command;
    }

    double _minutes = 10;
    Names _saves;
    bool _listsTaps = false;
    bool _showsLog = false;
};

}  // namespace

template class CommandType<MonkeyCommand>;
