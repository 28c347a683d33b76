/*
 * Checks who says which line in the park, how long a bubble stays and what ends it early. Each
 * test turns on chosen kinds of line by raising their chance in the shared GlobalConfig, which is
 * read while the park runs, and then looks for active bubbles in the world layer. Time per
 * character is the other lever: short values let a line run out, and huge ones leave only other
 * causes to end it.
 */
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "progression/chat/UIChatBubble.h"
#include "shell/config/GlobalConfig.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/widgets/UIModelBlind.h"
#include "support/ParkTest.h"
#include "world/building/BuildingCenter.h"
#include "world/citizen/CitizenModel.h"
#include "world/scene/SceneCenterProcessor.h"

namespace {

class Chat : public ParkTest {
protected:
    static constexpr float kCoolDown = 6;

    Chat() {
        assets.Write("config/chat.json", R"([
            {"index": 1, "style": 1, "buildingID": 0, "chatContent": "路过"},
            {"index": 2, "style": 2, "buildingID": 100001, "chatContent": "排队"},
            {"index": 3, "style": 2, "buildingID": 100002, "chatContent": "别处"},
            {"index": 4, "style": 3, "buildingID": 100001, "chatContent": "散场"},
            {"index": 5, "style": 4, "buildingID": 0, "chatContent": "广播"}])");
        assets.Write("config/localization.json", R"([
            {"src_string": "路过", "text": "Passing by"},
            {"src_string": "排队", "text": "In the queue"},
            {"src_string": "别处", "text": "Elsewhere"},
            {"src_string": "散场", "text": "Again!"},
            {"src_string": "广播", "text": "Attention!"}])");
    }

    /// A park with a carousel, in which only lines of the kind with that chance are said.
    void StartChatting(float GlobalConfig::*chance, float secondsPerCharacter) {
        // All four kinds are silenced as the park is set up, and the chosen one is raised only
        // afterwards, so that no other line can be the first to appear.
        StartInPark({.attractions = {{0, kCarousel}}, .adjust = [] {
                         GlobalConfig& tuning = GlobalConfig::Instance();
                         tuning.chatPassProp = tuning.chatQueueProp = tuning.chatEndProp = tuning.chatRadioProp = 0;
                     }});
        GlobalConfig& tuning = GlobalConfig::Instance();
        tuning.*chance = 1;
        tuning.chatShowTime = secondsPerCharacter;
        tuning.chatPassCD = tuning.chatQueueCD = 0;
        tuning.chatRadioCD = kCoolDown;
    }
    /// Also when the speaker is off the screen.
    static Ref<UIChatBubble> FindBubble() {
        for (const auto& bubble : LayerManager::uiContainer().GetWorldLayer().GetComponentsInChildren<UIChatBubble>()) {
            // Bubbles without a line stay in the layer as inactive nodes, so finding the component
            // alone proves nothing.
            if (bubble->GetNode().IsActive()) return bubble;
        }
        return nullptr;
    }
    Ref<UIChatBubble> WaitForBubble() {
        game.Until(
            "a line", [] { return static_cast<bool>(FindBubble()); }, 120);
        return FindBubble();
    }
};

TEST_F(Chat, VisitorsSpeakOfWhereTheyAre) {
    const struct {
        float GlobalConfig::*chance;
        std::string text;
    } cases[] = {
        {&GlobalConfig::chatPassProp, "Passing by"},
        {&GlobalConfig::chatQueueProp, "In the queue"},
        {&GlobalConfig::chatEndProp, "Again!"},
    };
    StartChatting(cases[0].chance, 0.05f);
    for (const auto& [chance, text] : cases) {
        GlobalConfig::Instance().*chance = 1;
        const Ref<UIChatBubble> bubble = WaitForBubble();
        EXPECT_EQ(bubble->textContent->GetText(), text);
        EXPECT_TRUE(bubble->modelBlind->modelTransform->GetComponent<CitizenModel>());
        // Must come before the wait for silence: with no cool-down, another line of this kind
        // could follow at once. The longest text has 12 characters, which at 0.05 s each makes 0.6
        // s, well within the 2 s allowed.
        GlobalConfig::Instance().*chance = 0;
        game.Until(
            "silence", [] { return !FindBubble(); }, 2);
    }
}

TEST_F(Chat, ALineEndsWhenItsSpeakerGoesIn) {
    // At 1000 s per character the line cannot run out during the test, so only the speaker's
    // leaving can end it.
    StartChatting(&GlobalConfig::chatQueueProp, 1000);
    // Taken while the line is up, because the bubble's link to its speaker is of use only as long
    // as it speaks.
    const Ref<Node> speaker = WaitForBubble()->modelBlind->modelTransform;
    game.Until(
        "his turn", [&] { return !speaker->IsActive(); }, 60);
    game.Wait(0.6);
    EXPECT_FALSE(FindBubble());
}

TEST_F(Chat, LoudspeakerMovesWhileItsLineStaysAndThenRests) {
    // Ten characters, so three seconds.
    StartChatting(&GlobalConfig::chatRadioProp, 0.3f);
    const Ref<Animation> horns = SceneCenterProcessor::buildingCenter()->animSpeaker;
    const Ref<UIChatBubble> bubble = WaitForBubble();
    EXPECT_EQ(bubble->textContent->GetText(), "Attention!");
    // Still 0.2 s short of the line's three seconds. The next wait ends at 3.6 s, safely after
    // them.
    game.Wait(2.8);
    EXPECT_TRUE(FindBubble());
    EXPECT_TRUE(horns->IsPlaying());

    game.Wait(0.8);
    EXPECT_FALSE(FindBubble());
    EXPECT_FALSE(horns->IsPlaying());

    // Reaches 6 s after the line began, and the wait below reaches 7 s. The cool-down thus counts
    // from the start of a line: counted from its end, it would last until 9 s.
    game.Wait(kCoolDown - 3.6);
    EXPECT_FALSE(FindBubble());
    game.Wait(1);
    EXPECT_EQ(FindBubble(), bubble);
    EXPECT_TRUE(horns->IsPlaying());
}

TEST_F(Chat, ALineWaitsUnseenRatherThanCoverAnother) {
    StartChatting(&GlobalConfig::chatQueueProp, 1000);
    GlobalConfig::Instance().chatPassProp = GlobalConfig::Instance().chatEndProp = 1;
    const auto findOverlap = [] {
        std::vector<Rect> shown;
        for (const auto& bubble : LayerManager::uiContainer().GetWorldLayer().GetComponentsInChildren<UIChatBubble>()) {
            // A bubble that has to wait is active but its words are hidden, so the words' own node
            // decides whether it can cover anything.
            const Node& words = bubble->textContent->GetNode();
            if (!words.IsActiveInHierarchy()) continue;
            const Rect rect = words.GetWorldRect();
            // Comparing with the earlier ones only is enough to meet each pair once.
            for (const Rect& other : shown) {
                if (rect.Overlaps(other)) return true;
            }
            shown.push_back(rect);
        }
        return false;
    };
    // Visitors walk close together, and every one of them speaks.
    int lines = 0;
    for (int look = 0; look < 120; ++look) {
        game.Wait(0.5);
        ASSERT_FALSE(findOverlap()) << "after " << look * 0.5 << " s";
        lines = std::max<int>(lines,
                              static_cast<int>(std::ranges::count_if(
                                  LayerManager::uiContainer().GetWorldLayer().GetComponentsInChildren<UIChatBubble>(),
                                  [](const auto& bubble) { return bubble->GetNode().IsActive(); })));
    }
    // Counts waiting bubbles as well. Without two lines at the same time, the check for overlaps
    // would have had nothing to compare.
    EXPECT_GE(lines, 2);
}

}  // namespace
