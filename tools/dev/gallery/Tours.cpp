/*
 * Builds the scripted tours as plain data: a tour is a name and a list of stops, and a stop is a
 * picture name with the steps that lead there from the stop before. Nothing is played while the
 * list is built. The steps are callables that run when a `Visit` walks through them, so the
 * functions handed to `Enter` and `Arrange` change the game that is running then. The order of
 * stops matters, as most of them begin by pressing something in the window that the stop before
 * left open.
 */
#include "dev/gallery/Tours.h"

#include <algorithm>
#include <system_error>

#include "business/cash/CashEvents.h"
#include "dev/gallery/Steps.h"
#include "framework/file/FileManager.h"
#include "framework/module/ModuleEventManager.h"
#include "progression/achievement/AchievementData.h"
#include "progression/achievement/AchievementType.h"
#include "shell/config/AchievementConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/Translate.h"
#include "shell/hud/UICheat.h"
#include "shell/save/SaveFailureNotice.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "world/scene/SceneData.h"

using namespace Steps;

namespace {

// The idle stop stays away for three of these, 259,200 seconds.
constexpr double kSecondsPerDay = 24 * 3600;

// Writes to the shared configuration and not to the park. `TourCash` and both runs of
// `TourAmounts` enter with it, the huge one by way of `InflateRecords`, and later await
// `UIWishPoolFloat` and `UISalesmanFloatTalk`.
void InviteCallersSoon() {
    GlobalConfig::Instance().salesmanRewardCD = GlobalConfig::Instance().wishRewardCD = 20;
}

/// Eights are the widest digits.
void InflateRecords() {
    // `Enter` takes a single function, so the huge tour can get its callers only from here.
    InviteCallersSoon();
    SceneAbstractData& park = SceneData::Current();
    park.SetRepute(888.8e18);
    park.SetHistoryCash(88.8e9);
    park.SetHistoryRepute(88.8e6);
    park.SetHistoryPeople(888'800);
    // By reference, as a copy would leave the park unchanged.
    for (BuildingAbstractData& building : park.buildingDatas) {
        building.isUnlock = true;
        building.historyCash = building.historyRepute = building.historyPeople = 888.8e12;
    }
    for (auto& [branch, level] : park.devLevels) level = 18;
    // The last contest in the table. The cast comes before the subtraction, which keeps it signed:
    // 12 contests give 11, and an empty table gives -1.
    park.matchIndex = static_cast<int>(MatchConfig::Instance().matchList.size()) - 1;
    // Holds until `BringContestDay` overwrites the same field with 1, after the stop that pays for
    // the contest.
    park.nextMatchTime = 5000;
}

/// Leaves only the dearest goal of earning coins, which has the longest numbers.
void LeaveLastGoal() {
    // The coins that a row asks for, or 0 for a goal of another type, so that such a row cannot
    // beat one that asks for coins. A row of the right type needs a number as its second argument,
    // or `at` or `stod` throws.
    const auto getCoins = [](const AchievementConfigData& row) {
        return row.type == static_cast<int>(AchievementType::TotalCash) ? std::stod(row.GetArguments().at(1)) : 0;
    };
    const auto& rows = AchievementConfig::Instance().GetRecords();
    // Of equal goals the first wins. The result is dereferenced below, so the table must have at
    // least one row.
    const auto last = std::ranges::max_element(rows, {}, getCoins);
    for (const AchievementConfigData& row : rows) {
        // Compares the index from the table and not the position, as the map is keyed by that
        // index too.
        if (row.index != last->index) AchievementData::Instance().achievementMap[row.index] = 1;
    }
    SceneAbstractData& park = SceneData::Current();
    // Eight ninths of the way, so the goal is near but not reached: one of 9e15 coins leaves the
    // park at 8e15. The coins are a double, so the division loses no fraction.
    park.SetHistoryCash(getCoins(*last) * 8 / 9);
    for (auto& [branch, level] : park.devLevels) level = 20;
}

// Adds to what is there instead of setting it, so the huge tour keeps its long amount: 1e15 hardly
// shows beside the 888.8e21 that it enters with.
void AffordAnything() {
    SceneData::Current().AddCash(1e15);
}

// Changes the countdown only. The stop that uses it goes on to await `UIPayDayReward`, so the game
// itself still has to bring that window.
void BringContestDay() {
    SceneData::Current().nextMatchTime = 1;
}

/// A folder of `length` characters in names too long for a line, as a player's data folder may be.
std::string MakeLongFolder(size_t length) {
    // Compared with the slash and the name after it, before 13 more characters are added. A name
    // therefore grows to 208 characters: 16 pieces make 209 with the slash, the first count above
    // 200. That stays below the 255 that common file systems allow.
    constexpr size_t kLongestName = 200;
    std::string folder = "/home/player/.local/share/";
    while (folder.size() < length) folder += folder.size() - folder.rfind('/') > kLongestName ? "/" : "shared-games-";
    // The last piece may overshoot, so the text is cut to leave room for just the closing slash.
    // For 200, the loop goes from 26 to 208 characters, the cut leaves 199, and the slash makes
    // 200. The name in it has 173 characters and no break. `length` must not be 0, as the
    // subtraction would wrap around.
    folder.resize(length - 1);
    folder += '/';
    return folder;
}

/// The longest words that the system has for a failure.
std::error_code FindWordiestError() {
    constexpr int kMostErrorNumbers = 256;
    // Starts as the code for no error, whose own message is the first to beat.
    std::error_code wordiest;
    for (int number = 1; number < kMostErrorNumbers; ++number) {
        // The generic category takes its texts from the platform's C library, so the winner may
        // differ between systems. A number without an error gets a filler text and takes part as
        // well.
        const std::error_code error(number, std::generic_category());
        // Strictly longer, so the lowest number wins among messages of equal length.
        if (error.message().size() > wordiest.message().size()) wordiest = error;
    }
    return wordiest;
}

/// The alert that saving fails at its longest: in a folder of 200 characters, one word of them too long for a line,
/// for the longest reason that the system gives.
void ShowCannotSave() {
    FileManager& files = FileManager::Instance();
    const std::string dataFolder = files.GetPath("");
    // `Hear` is told only the outcome and the error, so the long folder is set in the shared
    // `FileManager` for the length of that call.
    files.SetFilePath(MakeLongFolder(200));
    SaveFailureNotice().Hear({.isSaved = false, .error = FindWordiestError()});
    // Without this, the rest of the tour would go on with a folder that was made up for the alert.
    files.SetFilePath(dataFolder);
}

/// The alert that the save cannot be opened at its longest: in a folder of 4,000 characters, near the longest path
/// that the system allows, for the longest reason.
void ShowCannotOpen() {
    // Here the failure itself carries the path, so the folder in `FileManager` can stay as it is.
    const UnopenableSave failure(MakeLongFolder(4000) + SaveFile::SAVE_PATH, FindWordiestError());
    SaveFailureNotice::TellUnopenable(failure, {});
}

// Loads the window and adds it as a pop-up by code. The young tour closes it with
// `UICheat.btnClose` on the way to its next picture.
void OpenCheats() {
    const auto show = [](Node& view) { LayerManager::uiContainer().AddPopUp(view); };
    CommonUI::LoadUI(UICheat::UI_PATH, Callback<Node&>::Unowned(show), false, false);
}

// Has no `Enter`, as the start page and the cover are pictures themselves. The cover is caught
// about 0.6 seconds after the tap: 0.4 from the settling in `Press` and 0.2 from the wait. The
// last stop has no name because `FollowTutorial` takes its own pictures.
Tour TourNewGame() {
    return {"new",
            {
                {"start-page", {Await("UIStartPage"), Wait(1)}},
                {"cover", {"UIStartPage", Wait(0.2)}},
                {"", {FollowTutorial}},
            }};
}

/// A young park, in which much is locked or too dear.
Tour TourYoungPark() {
    // The stops up to the catalogue count on the 9 coins: the purchase at `buy-slot` has to end in
    // an alert, and only once that is closed do 5000 more arrive. `busy` comes last, as no step
    // takes its mask away again. The text of the mask is translated when the step runs, after
    // `Visit` has set the language.
    return {
        "young",
        {
            {"park", {Enter("0=100001,3 1=-1 cash=9 gold=0", [] { GlobalConfig::Instance().satisClickMainProp = 1; })}},
            {"toast", {"UIHUD.btnDev"}},
            {"hall", {Wait(2), "hall"}},
            {"show", {Await("UIBuildingProgress"), Await("UIBuildingFloatMoney")}},
            {"chat", {Await("UIChatBubble"), Wait(1)}},
            {"satisfaction", {"UIHUD.btnSatisfaction"}},
            {"empty-slot", {"UIHUD.btnSatisfactionClose", "UIBuildingNoPlace.btnPlace"}},
            {"buy-slot", {"UIBuildingSelect.btnClose", "slot:2"}},
            {"alert", {"Confirm.btnEnter"}},
            {"catalogue", {"AlertBox.btnEnter", Arrange([] { SceneData::Current().AddCash(5000); }), "UIHUD.btnBook"}},
            {"new-attraction", {"UIBuildingBookCell[1].btnUnlock", Wait(0.5)}},
            {"catalogue-end", {"UIBuildingUnlock.btnClose", "UIHUD.btnBook", ScrollToEnd()}},
            {"achievements", {"UIBuildingBook.btnClose", "UIHUD.btnAchievement", Await("UIAchievement.btnClose")}},
            {"claim", {"UITabCircusAchievementCell[0].btnGet"}},
            {"achievements-end", {ScrollToEnd()}},
            {"shop-diamonds", {"UIAchievement.btnClose", "UIHUD.btnAddDiamond"}},
            {"video", {"UIPayFreeExchangeCell.btnExchange", Await("UIPosterVideo"), Wait(3)}},
            {"shop-countdown", {Await("UIPayFreeExchangeCell.btnCountDown"), Wait(2)}},
            {"settings", {"UIPay.btnClose", "UIHUD.btnSettings"}},
            {"cheats", {"UISetting.btnClose", Arrange(OpenCheats)}},
            {"park-level", {"UICheat.btnClose", Arrange(RaiseParkLevel), Wait(0.5)}},
            {"cannot-save", {"UIParkLevelUp.btnClose", Arrange(ShowCannotSave), Await("AlertBox.btnEnter")}},
            {"cannot-open", {"AlertBox.btnEnter", Arrange(ShowCannotOpen), Await("AlertBox.btnEnter")}},
            {"busy", {"AlertBox.btnEnter", Arrange([] { CommonUI::ShowUIMask(Tr("广告加载中...")); }), Wait(1)}},
        }};
}

/// Every window that shows an amount. Slot 0 has an attraction that can gain a level and a star.
Tour TourAmounts(std::string name, Step enter) {
    // Both parks walk the same way, so a new step has to work in the small one and in the huge
    // one. Several stops start with `ScrollToEnd`, which inspects the rest of the list pictured
    // just before. The four publicity toggles are pressed in turn because labels are inspected
    // after each step, though only the last state gets a picture. The contest must be paid for
    // before its day is brought on, and the story follows from closing the reward.
    return {std::move(name),
            {
                {"options", {std::move(enter), "slot:0", "slot:0"}},
                {"level-up", {"UIBuildingClick.btnLevelUp"}},
                {"level-up-most", {"UIBuildingLevelUp.toggleMax"}},
                {"level-up-done", {"UIBuildingLevelUp.toggle10", "UIBuildingLevelUp.btnLevelUp", Wait(1)}},
                {"star-up", {"UIBuildingLevelUp.btnStarUp"}},
                {"video-offer", {"UIBuildingStarUp.btnDev"}},
                {"star-research", {"ADConfirm.btnCancel"}},
                {"replace", {"UIBuildingStarUp.btnReplace"}},
                {"park", {ScrollToEnd(), "UIBuildingSelect.btnClose", PressAll("UIHUD.btnGetAchieve"), Wait(3)}},
                {"catalogue", {"UIHUD.btnBook"}},
                {"achievements",
                 {ScrollToEnd(), "UIBuildingBook.btnClose", "UIHUD.btnAchievement", Await("UIAchievement.btnClose")}},
                {"development",
                 {"UIAchievement.btnClose", "UIHUD.btnDev", "UITabCircusDevCell[1].btnUpgrade", "ADConfirm.btnCancel"}},
                {"publicity-tab", {ScrollToEnd(), "UICircusDev.tabPublic"}},
                {"report", {"UICircusDev.tabReport"}},
                {"report-end", {ScrollToEnd()}},
                {"publicity",
                 {"UICircusDev.btnClose", "UIHUD.btnPublic", "UITabCircusPublic.toggle1", "UITabCircusPublic.toggle2",
                  "UITabCircusPublic.toggle3", "UITabCircusPublic.toggle4"}},
                {"campaign", {Arrange(AffordAnything), "UITabCircusPublic.btnPublic", "ADConfirm.btnCancel"}},
                {"shop-coins", {"UICircusPublic.btnClose", "UIHUD.btnAddMoney", ScrollToEnd()}},
                {"contest", {"UIPay.btnClose", "UIHUDPayDay.btnOpen"}},
                {"contest-paid", {"UIPayDay.btnPay", Wait(2)}},
                {"contest-won", {Arrange(BringContestDay), Await("UIPayDayReward"), Wait(1)}},
                {"story", {"UIPayDayReward.btnGet", Await("UIStoryTalk"), Wait(2)}},
                {"callers",
                 {"UIStoryTalk.btnSkip", Arrange(FillFeverGauge), "hall", Await("UIWishPoolFloat"),
                  Await("UISalesmanFloatTalk")}},
                {"salesman", {"UISalesmanFloatTalk.btnClick"}},
                {"fever", {"UIInteractReward.btnCancel", "UIHUD.btnFever", Wait(4)}},
                {"idle", {StayAway(3 * kSecondsPerDay), Await("UICircusIdle")}},
                {"coins", {"UICircusIdle.btnClose"}},
            }};
}

/// A park in which little is left to do.
Tour TourOldPark() {
    // `LeaveLastGoal` stops at eight ninths of the goal, which `last-goal` shows. Later 1e30 coins
    // carry the park past it, so that the button for claiming it can be pressed. The unnamed stop
    // closes the window first and then leaves the pictures to `ReadAllContests`.
    return {"old",
            {
                {"last-goal", {Enter("0=100001,150,5 level=7", LeaveLastGoal), Wait(1)}},
                {"top-star", {"slot:0", "UIBuildingClick.btnStarUp"}},
                {"top-development", {"UIBuildingStarUp.btnClose", "UIHUD.btnDev"}},
                {"top-level", {"UICircusDev.tabReport"}},
                {"all-achieved",
                 {"UICircusDev.btnClose", Arrange([] { SceneData::Current().SetHistoryCash(1e30); }),
                  "UIHUD.btnGetAchieve", Wait(2), "UIHUD.btnAchievement", Await("UIAchievement.btnClose")}},
                {"", {"UIAchievement.btnClose", ReadAllContests}},
            }};
}

/// A build with the cash feature on.
Tour TourCash() {
    // The unnamed stop takes no picture, but its steps are inspected like the others. The reward
    // window is opened by sending its event with 88888.
    return {
        "cash",
        {
            {"balance",
             {Enter("0=100001,20 cash=1e6 level=4", InviteCallersSoon), "UIHUD.btnCash", Await("UICashMain.btnClose")}},
            {"exchange", {"UICashMain.btnExchange"}},
            {"", {ScrollToEnd(), "UICashExchange.btnClose", Await("UIWishPoolFloat")}},
            {"callers", {Await("UIInteractFloatCash"), Wait(2)}},
            {"video-offer", {"UIWishPoolFloat.btnClick"}},
            {"salesman", {"ADConfirm.btnCancel", Await("UISalesmanFloatTalk"), "UISalesmanFloatTalk.btnClick"}},
            {"reward",
             {"UIInteractReward.btnCancel", Arrange([] { Dispatch(MEvent_CashUIRewardOpen{.cash = 88888}); })}},
            {"balance-full", {"UICashReward.btnGet", Wait(2), "UIHUD.btnCash"}},
            {"withdrawal", {"UICashMain.btnGetHasReward"}},
        },
        /*cashEnabled=*/true};
}

/// A start on a broken table that the park needs.
Tour TourBrokenTable() {
    // Presses the start page directly, as `Enter` leads into the park and this start ends at the
    // alert.
    return {
        "broken", {{"alert", {"UIStartPage", Await("AlertBox.btnEnter")}}}, /*cashEnabled=*/false, "building_level"};
}

}  // namespace

// Each call builds new tours. A `Visit` keeps a reference to its tour, so the list must outlive
// the visits. The names have to differ, because pictures are named after the tour and numbered
// from 1 in each: that is why the two runs of `TourAmounts` are called small and huge.
std::vector<Tour> ListTours() {
    return {
        TourNewGame(),
        TourYoungPark(),
        TourAmounts("small", Enter("0=100001,9 1=100010,5 6=100003 cash=9e6 gold=5 level=4", InviteCallersSoon)),
        TourAmounts("huge", Enter("0=100010,140,4 1=100007,148,5 2=100004,148,3 3=100005,148,4 4=100008,148,4 "
                                  "6=100012,148,4 7=100009,148,4 8=100011,148,4 9=100006,148,4 "
                                  "cash=888.8e21 gold=888800 level=6 satisfaction=100",
                                  InflateRecords)),
        TourOldPark(),
        TourCash(),
        TourBrokenTable(),
    };
}
