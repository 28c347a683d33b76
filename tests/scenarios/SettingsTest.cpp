/*
 * Changes volume and language in the settings window, restarts the game and checks that both were
 * kept. The audio managers are asked directly for their volumes, while the language is judged by
 * texts on the screen behind the window as well as in it.
 */
#include "framework/audio/SimpleAudioManager.h"
#include "shell/audio/BgmManager.h"
#include "shell/hud/UICheat.h"
#include "shell/ui/PopUpWindow.h"
#include "support/ParkTest.h"

namespace {

using SettingsWindow = ParkTest;

TEST_F(SettingsWindow, VolumesTakeEffectAndAreKept) {
    StartInPark();
    Press("UIHUD.btnSettings");
    // Pressing a slider sets it to where it is touched, here the middle, hence 0.5.
    Press("UISetting.sliderSound");
    Press("UISetting.sliderMusic");
    EXPECT_NEAR(BgmManager::Instance().totalVolumn(), 0.5, 0.01);
    Press("UISetting.btnMuteMusic");
    EXPECT_TRUE(game.IsVisible("UISetting.imageMuteMusic"));

    RestartInPark();
    Press("UIHUD.btnSettings");
    EXPECT_NEAR(SimpleAudioManager::Instance().totalVolumn(), 0.5, 0.01);
    // The mute survives the restart as a volume of 0, and the sound keeps its own 0.5.
    EXPECT_EQ(BgmManager::Instance().totalVolumn(), 0);
    EXPECT_FALSE(game.IsVisible("UISetting.imageMuteSound"));

    Press("UISetting.btnMuteMusic");
    // Unmuting goes to full volume, not back to the earlier 0.5.
    EXPECT_EQ(BgmManager::Instance().totalVolumn(), 1);
    EXPECT_FALSE(game.IsVisible("UISetting.imageMuteMusic"));
}

TEST_F(SettingsWindow, LanguageChangesAllThatIsOnScreenAndIsKept) {
    StartInPark();
    Press("UIHUD.btnSettings");
    // Kept for the end of the test, where switching back must restore exactly this text.
    const std::string goal = game.GetText("UIHUD.textAchievementNoGet");
    Press("UISetting.btnLanguage");
    EXPECT_EQ(game.GetText("UISetting.textTitle"), "设置");
    EXPECT_EQ(game.GetText("UIHUD.btnPublic/Text"), "宣传");
    EXPECT_THAT(game.GetText("UIHUD.textAchievementNoGet"), testing::HasSubstr("旋转木马"));

    RestartInPark();
    Press("UIHUD.btnSettings");
    EXPECT_EQ(game.GetText("UIHUD.btnBook/Text"), "图鉴");
    EXPECT_TRUE(game.IsVisible("UISetting.imageChinese"));
    Press("UISetting.btnLanguage");
    EXPECT_EQ(game.GetText("UIHUD.btnBook/Text"), "Line-up");
    EXPECT_EQ(game.GetText("UIHUD.textAchievementNoGet"), goal);

    // A tap outside the window closes it, within a second.
    game.TapAt({360, 150});
    game.UntilGone("UISetting", 1);
}

TEST_F(SettingsWindow, CheatPanelCanBeClosed) {
    StartInPark();
    PopUpWindow<UICheat> panel{UICheat::UI_PATH};
    panel.Open();
    Press("UICheat.btnClose");
    // The handle turns false once its window has been closed by the button.
    EXPECT_FALSE(panel);
}

}  // namespace
