/*
 * Plays the tap effect at a chosen position and follows its node on the pop-up layer. The effect
 * takes its place from DragScreenInput's lastClickPos, which has to be set before the call.
 */
#include "shell/input/CursorUtils.h"

#include "shell/input/DragScreenInput.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "support/ShellTest.h"

namespace {

class TapEffect : public ShellTest {
protected:
    /// The effect, once it has arrived on the pop-up layer.
    Ref<Node> PlayAt(Vec2 position) {
        DragScreenInput::Instance().lastClickPos = position;
        CursorUtils::PlayClickVfx();
        // The effect may take some frames to arrive; after ten without it the result is null,
        // which the tests check.
        for (int frame = 0; frame < 10 && Shown().empty(); ++frame) Step();
        return Shown().empty() ? nullptr : Shown().front();
    }

    static std::vector<Ref<Node>> Shown() {
        std::vector<Ref<Node>> shown;
        for (const auto& child : LayerManager::uiContainer().GetPopUpLayer().GetChildren()) {
            if (child->IsActiveInHierarchy()) shown.emplace_back(child.get());
        }
        return shown;
    }
};

TEST_F(TapEffect, ShowsUnderTheFingerForOneAndAHalfSecondsAndIsKeptForTheNextTap) {
    const Ref<Node> effect = PlayAt({100, 1000});
    ASSERT_TRUE(effect);
    EXPECT_LT(glm::distance(Vec2(effect->GetPosition()), Vec2(100, 1000)), 0.01f);
    EXPECT_FALSE(CommonUI::HasUIInPopUp()) << "an effect is no window, and waits for nothing";
    Run(1.4);
    EXPECT_EQ(Shown().size(), 1u);

    // Together with the run before, 1.6 s have passed, just beyond the effect's 1.5 s.
    Run(0.2);
    EXPECT_TRUE(Shown().empty());
    ASSERT_TRUE(effect) << "it is kept, not destroyed";

    // The second tap must bring back the very same node, moved to the new place.
    EXPECT_EQ(PlayAt({600, 200}), effect);
    EXPECT_LT(glm::distance(Vec2(effect->GetPosition()), Vec2(600, 200)), 0.01f);
}

}  // namespace
