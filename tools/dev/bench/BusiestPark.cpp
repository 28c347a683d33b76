/*
 * Builds the heaviest park and keeps it so while others measure it. The constructor enters the
 * park, hooks into the end of each frame and lets the warm-up pass before it returns. From then on
 * each frame first reports its time to `measure` and then goes through KeepBusy, which refills the
 * crowd and renews the fever.
 */
#include "dev/bench/BusiestPark.h"

#include <array>

#include "business/circus/CircusEvents.h"
#include "business/circus/FeverData.h"
#include "dev/ParkSetup.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/GlobalConfig.h"
#include "world/citizen/CitizenManager.h"
#include "world/citizen/CitizenProcessor.h"
#include "world/scene/SceneData.h"

namespace {

// Ten attractions for slots 0 to 9, each at level 150 with 5 stars, in the words that
// ParkSetup::Parse reads.
constexpr std::string_view kFullPark =
    "0=100001,150,5 1=100002,150,5 2=100004,150,5 3=100005,150,5 4=100007,150,5 5=100008,150,5 "
    "6=100003,150,5 7=100006,150,5 8=100009,150,5 9=100012,150,5 level=7 cash=1e12 gold=500 satisfaction=90";
constexpr double kWarmUpSeconds = 90;
/// An empty park would fill in this time, so that the visitors do not all move in step.
constexpr size_t kFillSeconds = 10;

struct MainWindow {
    std::string_view opener;
    std::string_view name;
};
constexpr std::array<MainWindow, 6> kMainWindows{{
    {"UIHUD.btnBook", "UIBuildingBook"},
    {"UIHUD.btnDev", "UICircusDev"},
    {"UIHUD.btnPublic", "UICircusPublic"},
    {"UIHUD.btnAchievement", "UIAchievement"},
    {"UIHUD.btnAddDiamond", "UIPay"},
    {"UIHUD.btnSettings", "UISetting"},
}};

}  // namespace

BusiestPark::BusiestPark(RunOptions runOptions, size_t crowd) : Driver(std::move(runOptions)), _crowd(crowd) {
    Start();
    Enter(*this);
    GlobalConfig::Instance().peopleComeProb = 0;
    // Set only after Enter, so that loading is not reported. `measure` comes before KeepBusy, so
    // the work of refilling is outside what it sees of this frame. The function holds `this`, so
    // the object must stay where it is.
    afterFrame = [this](double milliseconds) {
        if (measure) measure(milliseconds);
        KeepBusy();
        // This record of the tool's would pass for a leak of the game's.
        audio.played.clear();
    };
    Wait(kWarmUpSeconds);
}

void BusiestPark::Enter(Driver& game) {
    EnterPark(game, ParkSetup::Parse(kFullPark));
}

size_t BusiestPark::CountVisitors() const {
    return CitizenProcessor::manager()->modelList.size();
}

void BusiestPark::VisitWindows(const std::function<void()>& whileOpen) {
    for (const MainWindow& window : kMainWindows) {
        const std::string closeButton = std::string(window.name) + ".btnClose";
        Tap(window.opener);
        Until(closeButton);
        // A second of frames passes with the window open before the caller gets its turn.
        Wait(1);
        whileOpen();
        Tap(closeButton);
        UntilGone(window.name);
    }
}

void BusiestPark::KeepBusy() {
    // At 60 frames a second, 200 visitors give 1 + 200 / 600 = 1 a frame and 2000 give 1 + 2000 /
    // 600 = 4. The 1 keeps small crowds from never filling.
    const size_t mostAtOnce = 1 + _crowd / (kFillSeconds * static_cast<size_t>(options.fps));
    for (size_t added = 0; added < mostAtOnce && CountVisitors() + added < _crowd; ++added) {
        CitizenProcessor::manager()->Add();
    }

    FeverData& fever = FeverData::Instance();
    if (fever.IsCurrentSceneInFever()) return;
    const std::string& park = SceneData::Current().sceneName;
    // Adds the full amount for a double fever at once. As this runs after every frame, a fever
    // that has ended is started again straight away.
    fever.AddFeverValue(park, FeverData::GetDoubleFeverValue(park));
    Dispatch(MEvent_CircusFeverStart{.sceneName = park});
}
