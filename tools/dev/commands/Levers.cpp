/*
 * Measures a park left alone, then the same park again with one lever at a time, and prints each
 * lever's gain in coins and fame as a percentage of the plain run. Every measurement starts its
 * own game from the same options and setup, so levers never add up. A lever works through a change
 * before opening, an action repeated during play, or both. The first measurement also fills the
 * list of levers, so it has to come before the loop over them.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "business/circus/CircusEvents.h"
#include "business/circus/CircusUtils.h"
#include "business/circus/FeverData.h"
#include "dev/Command.h"
#include "dev/Driver.h"
#include "dev/ParkSetup.h"
#include "dev/playtest/Hand.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/DevConfig.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/ParkLevelConfig.h"
#include "world/scene/SceneData.h"

namespace {

/// One way to earn more.
struct Lever {
    std::string name;
    /// Changes the park before it opens.
    std::function<void(SceneAbstractData&)> prepare;
    /// Called twice a second.
    std::function<void(Hand&)> act;
};

void AddStarToAll(SceneAbstractData& park) {
    for (BuildingAbstractData& type : park.buildingDatas) ++type.star;
}

// Does nothing while a fever runs. Once it is over, adds the double fever value to the gauge and
// dispatches the start event itself, so the next fever begins within a turn.
void KeepFeverGoing(Hand&) {
    if (FeverData::Instance().IsCurrentSceneInFever()) return;
    const std::string& scene = SceneData::Current().sceneName;
    FeverData::Instance().AddFeverValue(scene, FeverData::GetDoubleFeverValue(scene));
    Dispatch(MEvent_CircusFeverStart{.sceneName = scene});
}

/// Needs the tables.
std::vector<Lever> ListLevers() {
    constexpr int kBranchLevels = 5;
    std::vector<Lever> levers{{"one more star on each", AddStarToAll},
                              {"double fever", {}, KeepFeverGoing},
                              {"tapping the hall", {}, [](Hand& hand) { hand.TapPlace("hall"); }},
                              {"tapping slot 0", {}, [](Hand& hand) { hand.TapPlace("slot:0"); }}};
    for (const std::string& branch : DevConfig::Instance().devOptions) {
        // The lambda holds its own copy of the name, because it runs in later games, long after
        // this loop is over. It adds to the level that Measure has just set: with --branches 3 the
        // branch stands at 8.
        levers.push_back({fmt::format("{} +{}", branch, kBranchLevels),
                          [branch](SceneAbstractData& park) { park.devLevels[branch] += kBranchLevels; }});
    }
    // A run ends within twice its duration, which a measurement may outlast, so the record keeps saying that it runs.
    for (const DevPublicConfigData& campaign : DevPublicConfig::Instance().publicList) {
        // Only the index is kept, not the table's entry. The record is written again on every
        // turn, so it also returns if the game clears it meanwhile.
        levers.push_back({campaign.publicName, {}, [index = campaign.index](Hand&) {
                              SceneData::Current().publicMap[index] = std::numeric_limits<int>::max();
                          }});
    }
    return levers;
}

class Levers : public Command {
public:
    Usage GetUsage() override {
        return {"levers",
                "Measures what stars, fevers, taps, branches and campaigns each add to a park left alone.",
                {{"park", &_park, "As in drive, such as \"0=100002,40 1=100001,50\""},
                 {"--branches", &_branchLevel, "The level of every branch"},
                 {"--minutes", &_minutes, "Of each measurement"}}};
    }

    bool Run(RunOptions options) override {
        QuietenLog();
        std::vector<Lever> levers;
        // The tables are there only once a game has started, so the list is made from inside the
        // plain run's own preparation. That callback leaves the park as it is, which keeps this
        // run a fair base.
        const Yield plain = Measure(options, {.prepare = [&](SceneAbstractData&) { levers = ListLevers(); }});
        Print({{"coins_a_minute", std::llround(plain.coins / _minutes)},
               {"idle_minute", std::llround(plain.idleMinute)}});
        for (const Lever& lever : levers) {
            const Yield yield = Measure(options, lever);
            // The gain over the plain run: 3600 coins against 3000 give 100 * (1.2 - 1) = 20, and
            // a lever that costs money gives a negative number.
            Print({{"lever", lever.name},
                   {"coins_percent", std::lround(100 * (yield.coins / plain.coins - 1))},
                   {"fame_percent", std::lround(100 * (yield.fame / plain.fame - 1))}});
        }
        return true;
    }

private:
    struct Yield {
        double coins;
        double fame;
        double idleMinute;
    };

    Yield Measure(const RunOptions& options, const Lever& lever) const {
        constexpr double kWarmUpSeconds = 120;
        ParkSetup setup = ParkSetup::Parse(_park);
        // So that nothing else changes meanwhile: satisfaction and park level are at the top, and no contest is due.
        setup.satisfaction = 100;
        // The lever comes last, on top of the common settings. If it ran before the loop over the
        // branches, that loop would overwrite the levels it had raised.
        setup.adjust = [&] {
            SceneAbstractData& park = SceneData::Current();
            park.level = ParkLevelConfig::Instance().GetSceneCfgs(park.sceneName).back().level;
            park.nextMatchTime = -1;
            for (const std::string& branch : DevConfig::Instance().devOptions) park.devLevels[branch] = _branchLevel;
            if (lever.prepare) lever.prepare(park);
        };
        Driver game(options);
        game.Start();
        EnterPark(game, setup);
        Hand hand(game);
        const auto play = [&](double seconds) {
            for (const double end = game.clock.Monotonic() + seconds; game.clock.Monotonic() < end;) {
                const double turnStart = game.clock.Monotonic();
                if (lever.act) lever.act(hand);
                // Waits only for what is left of the interval, so the time that the action took
                // does not slow the rhythm: with an interval of 0.5 s and an action of 0.1 s, it
                // waits 0.4 s.
                game.Wait(turnStart + Hand::kTapInterval - game.clock.Monotonic());
            }
        };

        // The lever already acts during the warm-up, but what is earned then is not counted.
        play(kWarmUpSeconds);
        const SceneAbstractData& park = SceneData::Current();
        // Readings to subtract at the end, so that the money and fame the park starts with do not
        // count as earned.
        const double coins = park.cash(), fame = park.repute();
        play(_minutes * 60);
        return {park.cash() - coins, park.repute() - fame, CircusUtils::GetMinIncome(&park)};
    }

    std::string _park;
    int _branchLevel = 0;
    double _minutes = 30;
};

}  // namespace

template class CommandType<Levers>;
