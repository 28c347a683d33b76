/*
 * Checks how long the two kinds of singleton live: across a scene load, across a restart, and when
 * a second instance turns up. Till lives on a node, while Ledger is a plain object kept by the
 * manager.
 */
#include "framework/singleton/Singleton.h"

#include "framework/singleton/MonoSingleton.h"
#include "support/EngineTest.h"

namespace {

struct Till : MonoSingleton<Till> {
    // Sets 10 apart from the initial 0, so a value of 10 proves that this method ran.
    void OnCreate() override { coins = 10; }
    void OnDestroy() override {}

    int coins = 0;
};

struct Ledger : Singleton<Ledger> {
    int pages = 0;
};

using Singletons = EngineTest;

TEST_F(Singletons, OutliveASceneLoadButNotARestart) {
    Till::Instance().coins += 5;
    Ledger::Instance().pages = 3;
    assets.Write("empty.xml", "<template><node/></template>");
    app->GetScene().Load("empty");
    Step();
    // 10 from the creation and 5 added before the load.
    EXPECT_EQ(Till::Instance().coins, 15);
    EXPECT_EQ(Ledger::Instance().pages, 3);

    Restart();
    EXPECT_EQ(Till::Instance().coins, 10);
    EXPECT_EQ(Ledger::Instance().pages, 0);
}

TEST_F(Singletons, ADuplicateTakesOverOnlyWhenTheFirstIsGone) {
    const Ref<Till> first = Node::Create("first")->AddComponent<Till>();
    const Ref<Till> second = Node::Create("second")->AddComponent<Till>();
    EXPECT_EQ(first, &Till::Instance());
    first->GetNode().Destroy();
    // The second takes over after the frame in which the first was destroyed.
    Step();
    EXPECT_EQ(second, &Till::Instance());
}

TEST_F(Singletons, ASecondManagerInheritsTheRegistry) {
    Ledger::Instance().pages = 3;
    const auto second = Node::Create("second")->AddComponent<SingletonManager>();
    EXPECT_EQ(second, &SingletonManager::Instance());
    // The ledger must move to the new manager, or the next access would create an empty one with 0
    // pages.
    EXPECT_EQ(Ledger::Instance().pages, 3);
}

}  // namespace
