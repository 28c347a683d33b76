/*
 * Plays the game from a script on standard input and answers in JSON. A line that is not blank
 * becomes a `Words` reader; `Obey` takes the verb and its arguments from it, acts on the `Driver`
 * and returns the answer to print. Missing or malformed arguments and unknown verbs throw, and the
 * loop in `Run` turns the exception into an answer with ok false and reads on. One driver serves
 * the whole script, so the order of lines matters.
 */
#include <fmt/core.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "dev/Command.h"
#include "dev/Driver.h"
#include "dev/ParkSetup.h"
#include "engine/platform/ScreenShape.h"
#include "framework/json/NumberText.h"

namespace {

using Answer = nlohmann::ordered_json;

/// The words of one line, taken from the left.
class Words {
public:
    // Leading spaces go at once, so `_rest` either starts with a word or is empty, and a line of
    // spaces alone counts as empty.
    explicit Words(std::string_view line) : _rest(line) { SkipSpaces(); }

    bool IsEmpty() const { return _rest.empty(); }

    // For the last word `find` gives npos, which the private overload takes as up to the end.
    std::string_view Take() { return Take(_rest.find(' ')); }
    /// All that is left, with its spaces.
    std::string_view TakeRest() { return Take(_rest.size()); }

    double TakeNumber() { return ParseNumber<double>(Take()); }

    double TakeSeconds() {
        const double seconds = TakeNumber();
        if (seconds < 0) throw std::invalid_argument("time cannot run backwards");
        return seconds;
    }

    Vec2 TakePosition() {
        const std::string_view word = Take();
        const std::optional<Vec2> position = ParsePosition(word);
        if (!position) throw std::invalid_argument(fmt::format("\"{}\" is not a position such as 360,640", word));
        return *position;
    }

private:
    std::string_view Take(size_t length) {
        if (IsEmpty()) throw std::invalid_argument("an argument is missing");
        const std::string_view taken = _rest.substr(0, length);
        // `length` may be npos, and `remove_prefix` must not go past the end, so the size of
        // `taken` is used.
        _rest.remove_prefix(taken.size());
        SkipSpaces();
        return taken;
    }

    // With nothing but spaces left the search gives npos, and the minimum then clears the view.
    void SkipSpaces() { _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size())); }

    std::string_view _rest;
};

Answer Describe(const std::vector<ScreenItem>& items) {
    Answer list = Answer::array();
    for (const ScreenItem& item : items) {
        // Corner and size are rounded separately: a box from 10.4 to 20.8 is given as position 10
        // and size 10.
        const glm::ivec2 corner = glm::round(item.rect.min);
        const glm::ivec2 size = glm::round(item.rect.Size());
        list.push_back({{"target", item.target},
                        {"text", item.text},
                        {"rect", {corner.x, corner.y, size.x, size.y}},
                        {"enabled", item.enabled}});
    }
    return list;
}

Answer Obey(Driver& driver, Words words) {
    Answer answer{{"ok", true}};
    const std::string_view verb = words.Take();
    if (verb == "wait") {
        driver.Wait(words.TakeSeconds());
    } else if (verb == "until") {
        const std::string_view target = words.Take();
        driver.Until(target, words.IsEmpty() ? Driver::kPatience : words.TakeSeconds());
    } else if (verb == "tap") {
        // Targets may contain spaces, so the rest of the line is taken. `until` takes a single
        // word, because seconds may follow it.
        driver.Tap(words.TakeRest());
    } else if (verb == "drag") {
        // The first position is taken in a statement of its own, because C++ does not fix the
        // order in which call arguments are evaluated.
        const Vec2 from = words.TakePosition();
        driver.Drag(from, words.TakePosition());
    } else if (verb == "pinch") {
        driver.Pinch(static_cast<float>(words.TakeNumber()));
    } else if (verb == "back") {
        driver.Back();
    } else if (verb == "type") {
        driver.Type(words.TakeRest());
    } else if (verb == "pause") {
        driver.Pause(words.TakeSeconds());
    } else if (verb == "restart") {
        driver.Restart(words.IsEmpty() ? 0 : words.TakeSeconds());
    } else if (verb == "park") {
        EnterPark(driver, ParkSetup::Parse(words.IsEmpty() ? "" : words.TakeRest()));
    } else if (verb == "resize") {
        driver.Resize(ParseScreenSize(words.Take()));
    } else if (verb == "text") {
        answer["text"] = driver.GetText(words.TakeRest());
    } else if (verb == "screen") {
        answer["items"] = Describe(driver.GetScreen());
    } else if (verb == "shot") {
        driver.Shot(words.TakeRest());
    } else {
        throw std::invalid_argument(fmt::format("there is no command \"{}\"", verb));
    }
    return answer;
}

class Drive : public Command {
public:
    Usage GetUsage() override {
        return {"drive",
                "Starts the game and obeys one command a line from standard input: wait SECONDS, until TARGET "
                "[SECONDS], tap TARGET, drag X,Y X,Y, pinch PIXELS, back, type TEXT, pause SECONDS, restart [SECONDS], "
                "resize WxH, text TARGET, screen, shot FILE. On the start page, park [SLOT=ID[,LEVEL[,STARS]]]... "
                "[cash=N] [gold=N] [level=N] [satisfaction=N] [tutorial] enters a prepared park."};
    }

    bool Run(RunOptions options) override {
        Driver driver(std::move(options));
        driver.Start();
        bool succeeded = true;
        for (std::string line; std::getline(std::cin, line);) {
            // The reader holds a view into `line`, so it must not outlive this turn of the loop.
            const Words words(line);
            if (words.IsEmpty()) continue;
            try {
                Print(Obey(driver, words));
            } catch (const std::exception& failure) {
                Print({{"ok", false}, {"error", failure.what()}});
                // A failure is remembered for the result but does not stop the script.
                succeeded = false;
            }
        }
        driver.Quit();
        return succeeded;
    }
};

}  // namespace

template class CommandType<Drive>;
