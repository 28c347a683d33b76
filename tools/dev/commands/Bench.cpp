#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "dev/Command.h"
#include "dev/Driver.h"
#include "dev/ParkSetup.h"
#include "shell/config/GlobalConfig.h"
#include "world/citizen/CitizenManager.h"
#include "world/citizen/CitizenProcessor.h"

namespace {

constexpr std::string_view kFullPark =
    "0=100001 1=100002 2=100004 3=100005 4=100007 5=100008 6=100003 7=100006 8=100009 9=100012 level=7";
constexpr int kWarmUpSeconds = 120;
constexpr int kMeasuredSeconds = 60;

/// The milliseconds that each frame's logic takes over so many seconds, sorted, with the crowd held at that size.
std::vector<double> TimeFrames(Driver& game, size_t visitors, int seconds) {
    CitizenManager& crowd = *CitizenProcessor::manager();
    std::vector<double> times;
    for (int frame = 0; frame < seconds * game.options.fps; ++frame) {
        // A few a second, as they really come, so that they spread over all the stages of a visit.
        if (frame % 8 == 0 && crowd.modelList.size() < visitors) crowd.Add();
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times;
}

class Bench : public Command {
public:
    Usage GetUsage() override { return {"bench", "Measures the time that a frame's logic takes in a full park."}; }

    bool Run(RunOptions options) override {
        Driver game(std::move(options));
        game.Start();
        EnterPark(game, ParkSetup::Parse(kFullPark));
        GlobalConfig::Instance().peopleComeProb = 0;

        for (const size_t visitors : {200, 300}) {
            TimeFrames(game, visitors, kWarmUpSeconds);
            const std::vector<double> times = TimeFrames(game, visitors, kMeasuredSeconds);
            Print({{"figure", "logic"},
                   {"visitors", CitizenProcessor::manager()->modelList.size()},
                   {"median_ms", times[times.size() / 2]},
                   {"p99_ms", times[times.size() * 99 / 100]}});
        }
        game.Quit();
        return true;
    }
};

}  // namespace

template class CommandType<Bench>;
