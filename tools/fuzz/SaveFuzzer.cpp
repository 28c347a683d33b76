// An input that starts with a brace is the JSON inside the cipher; any other is the file itself. A save that the reader
// accepts is played, and must still be readable afterwards. An error line or an exception counts as a crash.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "dev/Driver.h"
#include "dev/ParkSetup.h"
#include "engine/core/Log.h"
#include "fuzz/SampleSaves.h"
#include "fuzz/SaveMutator.h"
#include "shell/save/SaveProcessor.h"

namespace {

/// 2026-01-01 12:00 UTC.
constexpr double kStartTime = 1767268800;
// A run is short in game time: 12 taps of 0.5 seconds each make 6 seconds, plus the 600 seconds
// away.
constexpr int kFramesPerSecond = 10;
constexpr int kTaps = 12;
constexpr double kSecondsAfterTap = 0.5;
constexpr double kSecondsAway = 600;
constexpr unsigned kOneSampleIn = 50;

RunOptions MakeOptions(double clock) {
    return {.clock = clock, .fps = kFramesPerSecond, .fakeVideo = true};
}

// Installed as the log sink. Aborting turns an error line into a crash that the fuzzer can see;
// lower levels are dropped.
void AbortOnError(Log::Level level, std::string_view line) {
    if (level != Log::Level::Error) return;
    fmt::print(stderr, "error line: {}\n", line);
    std::abort();
}

// Reports failure by throwing, and the caller gives the throw its meaning: before play it rejects
// the input, after play it is a crash.
void RequireReadableSave() {
    SaveProcessor::RequireReadable(SaveFile().Read().value());
}

// Taps the centre of a random enabled control. One time in four, or when there is none, it taps
// any point instead, from 0 to 99 hundredths of the screen each way.
void TapSomething(Driver& game, std::mt19937& random) {
    std::vector<ScreenItem> controls = game.GetScreen();
    std::erase_if(controls, [](const ScreenItem& item) { return !item.isControl || !item.enabled; });
    if (controls.empty() || random() % 4 == 0) {
        const Vec2 share{random() % 100, random() % 100};
        game.TapAt(game.options.screenSize * share / 100.f);
    } else {
        game.TapAt(controls[random() % controls.size()].rect.Center());
    }
}

void Play(Driver& game, std::mt19937& random) {
    game.options.build.cashEnabled = random() % 4 == 0;
    game.Start();
    EnterPark(game);
    for (int tap = 0; tap < kTaps && game.IsRunning(); ++tap) {
        // Half way through, before the seventh tap, the game is paused for ten minutes, so
        // returning to a park is exercised as well.
        if (tap == kTaps / 2) game.Pause(kSecondsAway);
        TapSomething(game, random);
        if (game.IsRunning()) game.Wait(kSecondsAfterTap);
    }
    game.Quit();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Log::SetSink(AbortOnError);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    // Built once, on the first call, and kept for the life of the process. The clock starts 600
    // seconds before the one used for testing, so the samples are not dated from the same moment.
    static const std::vector<std::string> samples = MakeSampleSaves(MakeOptions(kStartTime - kSecondsAway));
    std::mt19937 random(seed);
    const std::string save = random() % kOneSampleIn == 0 ? samples[random() % samples.size()].substr(0, maxSize)
                                                          : MutateSave({data, data + size}, maxSize, random);
    // `data` has room for `maxSize` bytes. Both branches above cut their result to that, so the
    // copy fits.
    std::ranges::copy(save, data);
    return save.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(data, data + size);
    Driver game(MakeOptions(kStartTime));
    game.Launch();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the check below reads it.
    std::ofstream(game.GetDataFolder() / SaveFile::SAVE_PATH, std::ios::binary)
        << (input.starts_with('{') ? ZellEncryptCenter().Encode(input) : input);
    try {
        RequireReadableSave();
    } catch (const std::exception&) {
        return 0;
    }

    // The taps are seeded from the input alone, so the same input repeats the same choices and a
    // crash can be replayed.
    std::mt19937 random(std::hash<std::string>()(input));
    Play(game, random);
    game.Launch();
    // Outside the `try` on purpose: an exception here must escape and count as a crash.
    RequireReadableSave();
    return 0;
}
