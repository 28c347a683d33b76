/*
 * Checks how the player's record is read from a save, written back and replaced by defaults, and
 * how a new day is announced. WriteSave must come before Launch, which reads the record.
 */
#include "engine/platform/Settings.h"
#include "framework/audio/SimpleAudioManager.h"
#include "framework/clock/TimeUtil.h"
#include "framework/module/Processor.h"
#include "shell/GlobalData.h"
#include "shell/audio/BgmManager.h"
#include "shell/boot/CommonEventList.h"
#include "shell/player/PlayerData.h"
#include "support/SaveTest.h"

namespace {

using PlayerRecord = SaveTest;

class DayCounter : public Processor {
public:
    int days = 0;

protected:
    EventRoutes listenModuleEvents() override {
        return {On<MEvent_DayIsPass>([this] { ++days; })};
    }
};

TEST_F(PlayerRecord, IsWrittenBackAsItWasReadButForTheTimeOfSaving) {
    const auto record = [](int64_t saveTime) {
        // The result is compared as text, so the order of members matters, including "2" before
        // "1" in cashExchangeMap. The gold exceeds 32 bits to show that it is not cut off.
        return R"({"gold":5000000000,"createTime":"1","saveTime":")" + std::to_string(saveTime) +
               R"(","clickTipTimes":3,"feverTimes":4,"sfxVolumn":0.25,"bgmVolumn":0.5,"lastScene":"city_a",)"
               R"("guide":1005,"language":"Chinese","lastExchangeTodaySec":6,"lastExchangeSec":7,"exchangeTimes":8,)"
               R"("realCash":9,"realCashTimes":10,"cashLv":11,"cashExchangeMap":{"2":1,"1":3}})";
    };
    WriteSave(PLAYER_SAVE_KEY, record(2));
    Launch();
    EXPECT_EQ(SimpleAudioManager::Instance().totalVolumn(), 0.25f);
    EXPECT_EQ(BgmManager::Instance().totalVolumn(), 0.5f);
    EXPECT_FALSE(GlobalData::Instance().IsChinese()) << "the language in force comes from the settings";

    CommonEventList::SaveNow();
    EXPECT_EQ(GlobalData::Instance().saveDict[PLAYER_SAVE_KEY], record(TimeUtil::GetCurrentSec2019()));
    // Saving writes the new time into the record but leaves the time that was read in place.
    EXPECT_EQ(PlayerData::Instance().lastSaveTime(), 2);

    // Reading the record has also put the language and the volumes into the settings, where they
    // are found after a restart.
    Restart();
    EXPECT_EQ(Settings::Instance().GetString("language"), "Chinese");
    EXPECT_EQ(Settings::Instance().GetFloat("bgmVolumn"), 0.5f);
}

TEST_F(PlayerRecord, AbsentMembersAndAnUnknownSceneFallBack) {
    // The scene does not exist, and the members left out must get their own defaults, not plain
    // zeros: guide starts at 1001 and cashLv at 1.
    WriteSave(PLAYER_SAVE_KEY, R"({"lastScene":"../gone"})");
    Launch();
    const PlayerData& player = PlayerData::Instance();
    EXPECT_EQ(player.currentScene, "city_a");
    EXPECT_EQ(player.guide, 1001);
    EXPECT_EQ(player.cashLv, 1);
    EXPECT_EQ(player.bgmVolumn(), 1);
    EXPECT_EQ(player.lastExchangeTodaySec, TimeUtil::GetTodaySec2019());
}

TEST_F(PlayerRecord, ANewDayIsAnnouncedOnce) {
    Launch();
    const auto counter = Node::Create("counter")->AddComponent<DayCounter>();
    counter->RegistModule(nullptr);
    // Long enough for the day to be checked again. The first step shows that time alone announces
    // nothing, the one after the clock shift announces the day, and the last shows that it is not
    // repeated.
    Step(31);
    EXPECT_EQ(counter->days, 0);
    clock.ShiftWallClock(24 * 60 * 60);
    Step(31);
    Step(31);
    EXPECT_EQ(counter->days, 1);
}

}  // namespace
