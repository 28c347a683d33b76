/*
 * Plays one tour in one language and hands its pictures to the album. The constructor fits the run
 * options to the tour, and `Play` then launches the game, sets the language and walks the stops,
 * inspecting the labels after each step and taking a picture at the end of each named stop.
 * `_stop` and `_pictureCount` together give the name under which both are filed.
 */
#include "dev/gallery/Visit.h"

#include <fmt/core.h>

#include "dev/gallery/Album.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "shell/GlobalData.h"

namespace {

/// Nothing in a still picture needs more, and frames are what a tour costs.
constexpr int kTourFps = 15;
// Six frames at the frame rate of a tour.
constexpr double kSettleSeconds = 0.4;

/// While it lives, error lines that start with `prefix` are passed on as information.
class ExpectedErrors {
public:
    // Setting no sink returns the one in use, which is kept for passing lines on and for the
    // destructor to restore.
    explicit ExpectedErrors(std::string prefix) : _write(Log::SetSink(nullptr)) {
        Log::SetSink([prefix = std::move(prefix), write = _write](Log::Level level, std::string_view line) {
            write(line.starts_with(prefix) ? Log::Level::Info : level, line);
        });
    }
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;
    ~ExpectedErrors() { Log::SetSink(_write); }

private:
    Log::Sink _write;
};

}  // namespace

// Keeps the pointer and not the text, so the target must outlive the step, as a string literal
// does.
Step::Step(const char* target) : function([target](Visit& visit) { visit.Press(target); }) {}

Visit::Visit(RunOptions options, const Tour& tour, std::string language, Album& album)
    : game(std::move(options)), _tour(tour), _language(std::move(language)), _album(album) {
    game.options.fps = kTourFps;
    game.options.build.cashEnabled = tour.cashEnabled;
    if (!tour.brokenTable.empty()) {
        // An opened list that never closes, so the table cannot be parsed.
        _assets.emplace().Write(fmt::format("config/{}.json", tour.brokenTable), "[");
        // In front of the other folders, as the first one searched wins.
        game.options.assetFolders.insert(game.options.assetFolders.begin(), _assets->GetPath());
    }
}

void Visit::Play() {
    std::optional<ExpectedErrors> expected;
    if (!_tour.brokenTable.empty()) expected.emplace(fmt::format("config/{}.json:", _tour.brokenTable));
    game.Launch();
    // Between launch and start, so that the start already finds the language.
    Settings::Instance().SetString(GlobalData::PLAYERPREFS_LANGUAGE, _language);
    Settings::Instance().Save();
    game.Start();
    for (const Stop& stop : _tour.stops) {
        _stop = stop.picture;
        try {
            for (const Step& step : stop.way) {
                step(*this);
                Inspect();
            }
        } catch (const std::exception& failure) {
            // Put together before the picture is taken, since `Shoot` raises the count and the
            // message would name the next number.
            const std::string message = fmt::format("on the way to {}: {}", NamePicture(_stop), failure.what());
            if (game.IsRunning()) Shoot("stuck");
            throw std::runtime_error(message);
        }
        if (!stop.picture.empty()) Shoot(stop.picture);
    }
}

void Visit::Press(std::string_view target) {
    // A target that has just appeared may still be moving, so it gets time to settle before the
    // tap.
    if (!game.IsVisible(target)) {
        game.Until(target);
        Settle();
    }
    game.Tap(target);
    Settle();
}

void Visit::Settle() {
    game.Wait(kSettleSeconds);
}

void Visit::Inspect() {
    _album.Inspect(game, NamePicture(_stop));
}

void Visit::Shoot(std::string_view picture) {
    _album.AddPicture(game, NamePicture(picture));
    ++_pictureCount;
}

std::string Visit::NamePicture(std::string_view picture) const {
    // Counts from 1 and names the picture to come: after three pictures the next is 04.
    return fmt::format("{}/{}-{:02}-{}", _language, _tour.name, _pictureCount + 1, picture);
}
