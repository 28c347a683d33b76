/*
 * Plays each park in kParks for a while through Driver and lets the game write its own save, which
 * is then read back from disk. Each park adds two neighbouring entries, the file text and then its
 * decoded JSON, so three parks give six.
 */
#include "fuzz/SampleSaves.h"

#include "dev/Driver.h"
#include "dev/ParkSetup.h"
#include "shell/save/SaveFile.h"

namespace {

constexpr std::string_view kParks[] = {
    "tutorial",
    "0=100001,30,1 1=100002,12 2=-1 6=100003,5 cash=1e6 gold=50 level=3 satisfaction=70",
    "0=100001,140,4 1=100002,120,3 2=100004,100,3 3=100005,90,2 4=100007,80,2 5=100008,70,2 6=100003,110,3 "
    "7=100006,80,2 8=100009,60,2 9=100012,50,1 cash=1e15 gold=5000 level=7 satisfaction=100",
};
constexpr double kPlaySeconds = 30;

}  // namespace

std::vector<std::string> MakeSampleSaves(const RunOptions& options) {
    std::vector<std::string> saves;
    for (const std::string_view park : kParks) {
        Driver game(options);
        game.Start();
        EnterPark(game, ParkSetup::Parse(park));
        game.Wait(kPlaySeconds);
        game.Quit();

        game.Launch();
        saves.push_back(FileManager::Instance().GetFileString(SaveFile::SAVE_PATH));
        // `saves.back()` is the file text pushed just above, so these two lines must keep their
        // order.
        saves.push_back(ZellEncryptCenter().Decode(saves.back()));
    }
    return saves;
}
