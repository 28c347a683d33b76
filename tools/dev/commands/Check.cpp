/*
 * Runs the checks in the order of a table, on one application that is launched again before each.
 * Faults are printed one to a line, and a check without faults prints how many items it looked at.
 */
#include <nlohmann/json.hpp>

#include "dev/Command.h"
#include "dev/checks/Checks.h"

namespace {

constexpr std::pair<const char*, void (*)(HeadlessApp&, Findings&)> kChecks[] = {
    {"templates", CheckTemplates}, {"sprites", CheckSprites}, {"sounds", CheckSounds},
    {"tables", CheckTables},       {"texts", CheckTexts},
};

class Check : public Command {
public:
    Usage GetUsage() override { return {"check", "Loads every asset and reports each fault with its file and place."}; }

    bool Run(RunOptions options) override {
        QuietenLog();
        HeadlessApp app(std::move(options));
        bool sound = true;
        for (const auto& [name, check] : kChecks) {
            app.Launch();
            // Made afresh, so that faults and the count do not carry over to the next check.
            Findings findings;
            check(app, findings);
            for (const std::string& fault : findings.faults) Print({{"ok", false}, {"check", name}, {"error", fault}});
            if (findings.faults.empty()) Print({{"ok", true}, {"check", name}, {"checked", findings.checked}});
            // Later checks still run after a failure, and the result stays false.
            sound &= findings.faults.empty();
        }
        return sound;
    }
};

}  // namespace

template class CommandType<Check>;
