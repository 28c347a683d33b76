/*
 * Checks the order of component callbacks, the lifetime of nodes, handles and listeners, scene
 * loading and ray casts. Most order checks use a component that writes each callback it receives
 * into a diary owned by the fixture, and then compare the whole diary. Destroying a node only
 * marks it until the end of the frame, so tests step once before they look for the effect.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/scene/BoxCollider.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Diarist : public Component {
public:
    explicit Diarist(std::vector<std::string>& diary) : _diary(diary) {}

    Callback<> onUpdate;

private:
    void Note(const char* what) { _diary.push_back(GetNode().GetName() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override {
        // Written before the callback, so the entry stands even if the callback throws.
        Note("update");
        onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

    std::vector<std::string>& _diary;
};

class SceneTest : public EngineTest {
protected:
    // Nodes still alive write to the diary as they are destroyed. Members go before the base class
    // does, so the app has to end here, while the diary still exists.
    ~SceneTest() override { app.reset(); }

    Ref<Diarist> Add(const char* name) { return Node::Create(name)->AddComponent<Diarist>(diary); }

    std::vector<std::string> diary;
};

TEST_F(SceneTest, CallbacksRunInCreationOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Diarist> a = Add("a");
    const Ref<Diarist> b = Add("b");
    // b is destroyed in a's update, before its own, yet it still gets its update and late update
    // in this frame.
    a->onUpdate = {a.Get(), [&] { b->GetNode().Destroy(); }};
    Step();
    EXPECT_THAT(diary, ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start", "a update",
                                   "b update", "a late", "b late", "b disable", "b destroy"));
}

TEST_F(SceneTest, AComponentThatStartsLateStillUpdatesInCreationOrder) {
    const Ref<Diarist> a = Add("a");
    // Switched off before the first frame, so b starts a whole frame ahead of a. Once a is back,
    // it still updates before b.
    a->GetNode().SetActive(false);
    Add("b");
    Step();
    diary.clear();
    a->GetNode().SetActive(true);
    Step();
    EXPECT_THAT(diary, ElementsAre("a enable", "a start", "a update", "b update", "a late", "b late"));
}

TEST_F(SceneTest, HandlesAndCallbacksAreSafeAfterDestruction) {
    const Ref<Diarist> owner = Add("owner");
    int calls = 0;
    const Callback<> callback(owner.Get(), [&] { ++calls; });
    callback();
    owner->GetNode().Destroy();
    Step();
    // The owner is gone, so this call does nothing and the count stays at 1.
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(owner);
    EXPECT_THROW(owner->GetNode(), std::logic_error);
}

TEST_F(SceneTest, ListenersMayChangeOrDestroyTheirSignal) {
    Object first;
    Object second;
    auto signal = std::make_unique<Signal<>>();
    signal->Add(&first, [&] {
        signal->Remove(&second);
        // Added while the signal is being sent, so it must wait for the next call. Run at once, it
        // would destroy the signal and fail the ASSERT below.
        signal->Add(&first, [&] { signal.reset(); });
    });
    signal->Add(&second, [] { ADD_FAILURE() << "a removed listener ran"; });
    (*signal)();
    // An ASSERT, because the next line would otherwise dereference null.
    ASSERT_TRUE(signal);
    (*signal)();
    EXPECT_FALSE(signal);
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Add("a")->onUpdate = Callback<>::Unowned([] { throw std::runtime_error("boom"); });
    Add("b");
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Diarist: boom")));
    // The last entry of a full frame: b was updated after a threw, and the late updates followed.
    EXPECT_EQ(diary.back(), "b late");
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyMarkedRootsAndRestartsSceneTime) {
    assets.Write("next.xml", "<template><node/></template>");
    const Ref<Node> kept = Node::Create("kept");
    const Ref<Node> dropped = Node::Create("dropped");
    kept->KeepAcrossScenes();
    // Lets scene time move off zero, or the check for zero at the end would prove nothing.
    Run(1);
    Scene::Current().Load("next");
    Step();
    // The template's node has no name of its own and is found under the name of its file.
    EXPECT_TRUE(kept && !dropped && Scene::Current().GetTop().Find("next"));
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
}

TEST_F(SceneTest, ARayHitsTheNearestActiveBox) {
    const Ref<Node> boxes = Make(R"(<node><node name="far" pos="0 0 9" scale="4"><BoxCollider/></node>
        <node name="near" pos="0 0 4"><BoxCollider/></node><node pos="0 0 2" active="false"><BoxCollider/></node></node>)");
    // The inactive box at 2 is closer, but it does not count.
    EXPECT_EQ(BoxCollider::Raycast({{0, 0, 0}})->GetNode().GetName(), "near");
    // At x 1.5 the ray passes beside the small box and meets the one scaled by 4.
    EXPECT_EQ(BoxCollider::Raycast({{1.5, 0, 0}})->GetNode().GetName(), "far");
    // This ray starts beyond both boxes, and what lies behind it is not hit.
    EXPECT_FALSE(BoxCollider::Raycast({{0, 0, 12}}));
}

}  // namespace
