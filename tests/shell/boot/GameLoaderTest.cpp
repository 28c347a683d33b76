/*
 * Checks the loader's queue by stepping frames by hand and noting in `arrived` the order in which
 * callbacks run. Request writes a small template under the path before asking for it, so these
 * loads find their file. A callback can also advance the test clock, which makes it look slow to
 * the loader without any real waiting.
 */
#include "shell/boot/GameLoader.h"

#include "engine/assets/Template.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class Loading : public EngineTest {
protected:
    /// Notes `label` when the path has loaded, in a callback that takes that long.
    void Request(const std::string& path, const std::string& label, double seconds = 0) {
        assets.Write(path + ".xml", "<template><node/></template>");
        const auto note = [this, label, seconds](const Template* loaded, const std::string&) {
            EXPECT_NE(loaded, nullptr);
            arrived.push_back(label);
            clock.Advance(seconds);
        };
        GameLoader::LoadObject<Template>(path, {&owner, note});
    }

    Object owner;
    std::vector<std::string> arrived;
};

TEST_F(Loading, MergesRequestsForAPathAndLoadsThreePathsAtATime) {
    Request("a", "a1");
    for (const char* path : {"b", "c", "UI/d"}) Request(path, path);
    Request("a", "a2");
    Step();
    Step();
    // Both requests for "a" are answered together, the later one first. "UI/d" is the fourth path
    // and has to wait until the first three are done.
    EXPECT_THAT(arrived, ElementsAre("a2", "a1", "b", "c"));
    EXPECT_TRUE(GameLoader::HasStartWithLoadingPath("UI/", ""));
    // The same path is still pending, but with "d" as the second argument it no longer counts.
    EXPECT_FALSE(GameLoader::HasStartWithLoadingPath("UI/", "d"));
    Step();
    Step();
    EXPECT_EQ(arrived.back(), "UI/d");
    EXPECT_FALSE(GameLoader::HasStartWithLoadingPath("UI/", ""));
}

TEST_F(Loading, ASlowCallbackLeavesTheRestToTheNextFrame) {
    Request("a", "slow", 0.01);
    Request("b", "next");
    Step();
    Step();
    // The first callback used up 10 ms of this frame, so "b" is held back although nothing else is
    // in its way.
    EXPECT_THAT(arrived, ElementsAre("slow"));
    Step();
    EXPECT_THAT(arrived, ElementsAre("slow", "next"));
}

TEST_F(Loading, AMissingObjectArrivesAsNullAndAMissingTableIsLogged) {
    const auto note = [this](const Template* loaded, const std::string& path) {
        if (!loaded) arrived.push_back(path);
    };
    GameLoader::LoadObject<Template>("nothing", {&owner, note});
    // The callback of a missing table must not run at all, whereas a missing object still calls
    // back, with null.
    GameLoader::LoadConfig("config/none.json", [](const std::string&) { ADD_FAILURE(); });
    Run(0.1);
    EXPECT_THAT(arrived, ElementsAre("nothing"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("error : config/none.json not found"));
}

TEST_F(Loading, CallsBackOnceWhenTheSceneIsThere) {
    assets.Write("park.xml", "<template><node/></template>");
    GameLoader::LoadScene("park",
                          {&owner, [this] { arrived.push_back(app->GetScene().GetTop().Find("park")->GetName()); }});
    Run(0.1);
    EXPECT_THAT(arrived, ElementsAre("park"));
}

}  // namespace
