/*
 * Follows the start from the first tap to the open park by noting the frame in which each event is
 * sent. Comparing those frame numbers shows the order of the steps and which of them share a
 * frame.
 */
#include <map>

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/save/SaveProcessor.h"
#include "support/GameTest.h"

using testing::Contains;

namespace {

class StartFlow : public GameTest {
protected:
    // The handler is added after Start, so events sent during that first start are not noted.
    StartFlow() {
        game.Start();
        ModuleEventManager::Instance().ReceiveHandler.Add(
            &owner, [this](const AnyEvent& event) { frames[event.ToString()].push_back(Time::FrameCount()); });
    }

    void TapAndReadTheSave() {
        game.Tap("UIStartPage");
        game.Until("the save", [] { return SaveProcessor::IsInited(); });
    }

    Object owner;
    /// The frames in which each event was sent.
    std::map<std::string, std::vector<int64_t>> frames;
};

TEST_F(StartFlow, TheFirstTapCoversTheScreenAndLoadsATableInEachFrame) {
    game.Wait(0.2);
    EXPECT_THAT(game.audio.played, Contains("bgm/bgm01"));
    game.Tap("UIStartPage");
    // Taps the page a second time. The single MEvent_StartInitConfig below shows that this does
    // not begin another start.
    TapAndReadTheSave();

    EXPECT_FALSE(game.IsVisible("UIStartPage"));
    EXPECT_EQ(game.GetText("LoadingMask.textContent"), "enter city...");
    ASSERT_EQ(frames["MEvent_StartInitConfig"].size(), 1u);
    // One table a frame puts the last of them 24 frames after loading began. A table added to the
    // start would move this number.
    const std::vector lastTableFrame{frames["MEvent_StartInitConfig"].front() + 24};
    for (const char* event : {"MEvent_StartCheckTime", "MEvent_SaveInit", "MEvent_SaveInitCompleted"}) {
        // Equal to a list of one, so each event is also sent just once.
        EXPECT_EQ(frames[event], lastTableFrame) << event;
    }
}

TEST_F(StartFlow, TheCoverStaysUntilTheParkIsEntered) {
    TapAndReadTheSave();
    EXPECT_TRUE(frames["MEvent_StartLoadingUIClose"].empty());
    game.UntilGone("LoadingMask");

    EXPECT_EQ(frames["MEvent_StartLoadingUIClose"], frames["MEvent_StartEnterGameScene"]);
    // UntilGone returns as the cover disappears, so the last event belongs to the present frame.
    EXPECT_EQ(frames["MEvent_StartLoadingCloseOver"], std::vector{Time::FrameCount()});
}

TEST_F(StartFlow, TheStartPageSpeaksTheStoredLanguage) {
    EXPECT_EQ(game.GetText("UIStartPage.prompt"), "Tap to start");
    // Kept in the settings and not in the save, because the page is shown before the save is read.
    Settings::Instance().SetString("language", "Chinese");
    Settings::Instance().Save();
    game.Restart();
    EXPECT_EQ(game.GetText("UIStartPage.prompt"), "点击开始");
}

TEST_F(StartFlow, PausingAndQuittingSaveOnlyOnceTheSaveIsRead) {
    game.Pause(1);
    // Before the save is read there is no progress worth writing, only a file that could be lost.
    // Looking up an event that was not sent gives an empty list.
    EXPECT_TRUE(frames["MEvent_GameSaveImmediately"].empty());
    TapAndReadTheSave();
    frames.clear();
    game.Pause(1);
    game.Pause(1);
    game.Quit();
    // Two pauses and the quit make three.
    EXPECT_EQ(frames["MEvent_GameSaveImmediately"].size(), 3u);
}

TEST_F(StartFlow, TheBackKeyQuitsWhenPressedTwiceWithinTwoSeconds) {
    game.Back();
    // Longer than two seconds, so the first press lapses and the next counts as a first one again.
    // The 1.8 seconds after that are within the limit.
    game.Wait(2.5);
    game.Back();
    game.Wait(1.8);
    EXPECT_EQ(game.GetText("Toast.textContent"), "Click one more time to quit");
    game.Back();
    EXPECT_FALSE(game.IsRunning());
}

}  // namespace
