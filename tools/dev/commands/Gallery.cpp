/*
 * Plays the whole list of tours once in English and once in Chinese and prints what it finds as
 * JSON. The album gathers pictures, label faults and seen nodes while the tours run, and is asked
 * for its findings only after the last one. Faults go through Report, which also clears the flag
 * that Run returns.
 */
#include <nlohmann/json.hpp>

#include "dev/Command.h"
#include "dev/gallery/Album.h"
#include "dev/gallery/Tours.h"
#include "shell/GlobalData.h"

namespace {

class Gallery : public Command {
public:
    Usage GetUsage() override {
        return {"gallery",
                "Plays to every screen and writes a PNG of each in both languages. Fails on a label that overflows or "
                "is too small to read, and on a view that is in no picture.",
                {{"folder", &_folder, "Where the pictures go"}}};
    }

    bool Run(RunOptions options) override {
        if (!options.dataFolder.empty()) throw std::invalid_argument("every tour needs a new save: drop --data-dir");
        QuietenLog();
        for (const char* language : {LanguageEnum::English, LanguageEnum::Chinese}) PlayTours(options, language);
        return _isSound;
    }

private:
    void PlayTours(const RunOptions& options, const std::string& language) {
        // One album for each language, since a view pictured in English may still be missing in
        // Chinese.
        Album album(_folder);
        for (const Tour& tour : ListTours()) {
            try {
                Visit(options, tour, language, album).Play();
            } catch (const std::exception& failure) {
                // A broken tour loses only its own remaining pictures; the tours after it still
                // play.
                Report(language, failure.what());
            }
        }
        album.Finish();

        for (const auto& [fault, place] : album.GetLabelFaults()) Report(place, fault);
        // The tours' own games are gone by now, so the search for missing views gets a game of its
        // own.
        HeadlessApp app(options);
        app.Launch();
        for (const std::string& view : album.ListMissingViews()) Report(language, view + " is in no picture");
        Print({{"ok", _isSound}, {"language", language}, {"pictures", album.GetPictureCount()}});
    }

    void Report(const std::string& place, const std::string& fault) {
        Print({{"ok", false}, {"place", place}, {"error", fault}});
        _isSound = false;
    }

    std::string _folder;
    bool _isSound = true;
};

}  // namespace

template class CommandType<Gallery>;
