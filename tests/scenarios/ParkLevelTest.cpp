/*
 * Raises a park through three levels and checks which functions open, what is announced and where
 * the announcement leads. The constructor installs a small level table before entering the park,
 * and the tests then set lifetime figures to meet its conditions. Level and unlocks change as soon
 * as a condition is met, while the announcements queue up and are shown one by one.
 */
#include "business/parklevel/ParkLevelManager.h"
#include "engine/scene/Scene.h"
#include "shell/config/UnlockConfig.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

class ParkLevels : public ParkTest {
protected:
    ParkLevels() {
        // A condition is a list of `figure:amount` pairs that must all be met. As the tests use
        // them, 3 is repute, 7 is people and 8 is clicks on the hall. `unlock` lists the function
        // ids that the level opens.
        UseTable("park_level", R"([
            {"index": 1, "level": 1, "map": "city_a", "condition": "3:100,7:10", "unlock": "1,6"},
            {"index": 2, "level": 2, "map": "city_a", "condition": "3:200,7:10", "unlock": "4"},
            {"index": 3, "level": 3, "map": "city_a", "condition": "8:5", "unlock": "3,8"}])");
        StartInPark();
    }

    static bool IsOpen(const char* function) { return ParkLevelManager::Instance().FuncCanCall("city_a", function); }

    std::string ReadAnnouncement() {
        game.Until("UIParkLevelUp");
        return game.GetText("UIParkLevelUp.textUnlock");
    }
};

TEST_F(ParkLevels, RiseOneAtATimeAndAreKept) {
    EXPECT_TRUE(IsOpen(UnlockConfig::FUNC_MAP));
    EXPECT_FALSE(ParkLevelManager::Instance().RequireFunc(UnlockConfig::FUNC_DEV));
    game.Until("Toast");
    EXPECT_EQ(game.GetText("Toast"), "Raise your park level to unlock Development");

    // Repute of 200 is enough for levels 1 and 2, but both also need 10 people, so the level stays
    // 0. The next figure then completes both at once.
    SceneData::Current().SetHistoryRepute(200);
    EXPECT_EQ(SceneData::Current().level, 0);
    SceneData::Current().SetHistoryPeople(10);
    EXPECT_EQ(ReadAnnouncement(), "Park level 1");
    EXPECT_TRUE(IsOpen(UnlockConfig::FUNC_PUBLIC));
    EXPECT_FALSE(IsOpen(UnlockConfig::FUNC_DEV));

    Press("UIParkLevelUp.btnClose");
    EXPECT_EQ(ReadAnnouncement(), "Park level 2");
    Press("UIParkLevelUp.btnClose");
    EXPECT_FALSE(game.IsVisible("UIParkLevelUp"));
    Node& world = game.GetApp().GetScene().GetTop();
    // The star of the new level replaces the former one instead of joining it.
    EXPECT_FALSE(world.Find("00_star_1"));
    EXPECT_TRUE(world.Find("00_star_2"));

    RestartInPark();
    // The level is kept and its announcement is not repeated.
    EXPECT_FALSE(game.IsVisible("UIParkLevelUp"));
    EXPECT_TRUE(IsOpen(UnlockConfig::FUNC_PUBLIC) && IsOpen(UnlockConfig::FUNC_DEV));
    EXPECT_FALSE(IsOpen(UnlockConfig::FUNC_STAR_UP));
}

TEST_F(ParkLevels, EachAnnouncementJumpsToTheWindowThatItUnlocks) {
    // The fixture's park has no attraction, and the jump to the star window needs one, so the game
    // is started afresh with a carousel.
    game.Restart();
    EnterPark(game, {.attractions = {{.slot = 0, .id = kCarousel}}});
    const auto expectJumpTo = [this](const std::string& view) {
        Press("UIParkUnlockCell[0].btnJump");
        EXPECT_TRUE(game.IsVisible(view)) << view;
        EXPECT_FALSE(game.IsVisible("UIParkLevelUp")) << view;
    };

    SceneData::Current().SetHistoryRepute(100);
    SceneData::Current().SetHistoryPeople(10);
    expectJumpTo("UITabCircusPublic");
    Press("UICircusDev.btnClose");

    SceneData::Current().SetHistoryRepute(200);
    expectJumpTo("UITabCircusDev");
    Press("UICircusDev.btnClose");

    SceneData::Current().SetHistoryClickHall(4);
    // The fifth click is a real tap on the hall: 4 + 1 meets the condition `8:5`.
    game.Tap("hall");
    expectJumpTo("UIBuildingStarUp");
}

TEST_F(ParkLevels, ASkippedLevelsFunctionsUnlockAtOnce) {
    // Meets the condition of level 3 while those of levels 1 and 2 are unmet. The park goes
    // straight to 3 and gets the functions of the levels below as well.
    SceneData::Current().SetHistoryClickHall(5);
    EXPECT_EQ(ReadAnnouncement(), "Park level 3");
    EXPECT_TRUE(IsOpen(UnlockConfig::FUNC_PUBLIC) && IsOpen(UnlockConfig::FUNC_DEV));
    // The other function of this level belongs to the cash feature.
    EXPECT_FALSE(game.IsVisible("UIParkUnlockCell[1]"));

    // There is no attraction to give a star to.
    Press("UIParkUnlockCell.btnJump");
    EXPECT_TRUE(game.IsVisible("UIParkLevelUp"));
}

TEST_F(ParkLevels, ALevelReachedUnderTheAnnouncementOfAnotherIsAnnouncedNext) {
    SceneData::Current().SetHistoryRepute(100);
    SceneData::Current().SetHistoryPeople(10);
    EXPECT_EQ(ReadAnnouncement(), "Park level 1");

    SceneData::Current().SetHistoryRepute(200);
    // Level and star change behind the open window, but its text must keep naming level 1 until it
    // is closed.
    game.Wait(0.5);
    EXPECT_EQ(SceneData::Current().level, 2);
    EXPECT_TRUE(game.GetApp().GetScene().GetTop().Find("00_star_2"));
    EXPECT_EQ(game.GetText("UIParkLevelUp.textUnlock"), "Park level 1");

    Press("UIParkLevelUp.btnClose");
    EXPECT_EQ(ReadAnnouncement(), "Park level 2");
    EXPECT_EQ(game.GetText("UIParkUnlockCell.textContent"), "Unlocked:\n\"Development\"");
    Press("UIParkLevelUp.btnClose");
    EXPECT_FALSE(game.IsVisible("UIParkLevelUp"));
}

}  // namespace
