/*
 * Plays one new game turn by turn until the timeline is finished or the time is up, then prints a
 * summary. The player acts and keeps the play time; after each turn the timeline looks at the game
 * and prints through the function it was given.
 */
#include "dev/Command.h"
#include "dev/Driver.h"
#include "dev/ParkSetup.h"
#include "dev/playtest/Player.h"
#include "dev/playtest/Timeline.h"

namespace {

class Playtest : public Command {
public:
    Usage GetUsage() override {
        return {"playtest",
                "Plays a new game by touch, as a sensible player, and reports its pace.",
                {{"--minutes", &_minutes, "Stop after so much play. Without it, a game that does not end is a failure"},
                 {"--restart-every", &_restartEvery, "Quit and start again after so many seconds of play"},
                 {"--away", &_away, "Seconds to stay away at each restart"}}};
    }

    bool Run(RunOptions options) override {
        QuietenLog();
        Driver game(std::move(options));
        game.Start();
        EnterPark(game);
        Player player(game);
        player.Begin();
        Timeline timeline(game, player.GetTakings(), Print);

        // In seconds of play: --minutes 90 gives 5400, and without the option the limit is 50400.
        const double limit = _minutes > 0 ? _minutes * 60 : kLongestGameSeconds;
        double visitStart = 0;
        // The first look comes before any turn, so the timeline also sees the park as it was on
        // entering.
        for (timeline.Observe(player.GetPlayTime()); !timeline.IsFinished() && player.GetPlayTime() < limit;) {
            // Counted from the last restart and checked between turns: with 600, a restart at 603
            // puts the next one at 1203 or later.
            if (_restartEvery > 0 && player.GetPlayTime() - visitStart >= _restartEvery) {
                visitStart = player.GetPlayTime();
                player.Restart(_away);
            }
            player.TakeTurn();
            timeline.Observe(player.GetPlayTime());
        }
        Print(timeline.Summarize());
        game.Quit();
        return timeline.IsFinished() || _minutes > 0;
    }

private:
    static constexpr double kLongestGameSeconds = 14 * 3600;

    double _minutes = 0;
    double _restartEvery = 0;
    double _away = 0;
};

}  // namespace

template class CommandType<Playtest>;
