/*
 * Runs the chosen measurements one after another and prints a line of figures for each. The parent
 * forks, waits for the child to end and then starts the next, so that two measurements do not run
 * at once. The child measures and prints, and its exit status is what the parent learns from it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "dev/Command.h"
#include "dev/bench/Figures.h"

namespace {

struct Measurement {
    std::string_view name;
    Figures::Figure (*take)(const RunOptions&);
};

constexpr std::array<Measurement, 6> kMeasurements{{
    {"launch", Figures::Launch},
    {"logic", Figures::Logic},
    {"scaling", Figures::Scaling},
    {"allocations", Figures::Allocations},
    {"drawing", Figures::Drawing},
    {"memory", Figures::Memory},
}};

class Bench : public Command {
public:
    Usage GetUsage() override {
        return {"bench",
                "Measures speed and memory in the fully built park.",
                {{"--only", &_only, "Some of: launch, logic, scaling, allocations, drawing, memory"}}};
    }

    bool Run(RunOptions options) override {
        QuietenLog();
        for (const Measurement& measurement : kMeasurements) {
            if (!_only.empty() && std::ranges::count(_only, measurement.name) == 0) continue;
            // Each in a process of its own, so that none finds the libraries loaded or the heap grown by another.
            const pid_t child = fork();
            if (child == 0) {
                Figures::Figure line{{"figure", measurement.name}};
                line.update(measurement.take(options));
                Print(line);
                // The child must leave the loop here, or it would fork the remaining measurements
                // itself.
                return true;
            }
            int status = -1;
            // A child ended by a signal also gives a status other than 0. The first failure ends
            // the run.
            if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) return false;
        }
        return true;
    }

private:
    std::vector<std::string> _only;
};

}  // namespace

template class CommandType<Bench>;
