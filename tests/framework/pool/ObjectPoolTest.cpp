/*
 * Pushes nodes, components and plain objects into the pool and checks what comes back, in which
 * order, and what is thrown away. Since refs turn empty when their object dies, the tests keep
 * refs to see what the pool has destroyed.
 */
#include "framework/pool/ObjectPool.h"

#include "support/EngineTest.h"

namespace {

struct Balloon : Component {};

// Records the pool's calls in order, so one text shows both that they came and when.
struct Ticket : Object, IRecycle {
    void OnRecycle() override { history += "in "; }
    void OnReUse() override { history += "out "; }

    std::string history;
};

class Pool : public EngineTest {
protected:
    ObjectPool& pool = ObjectPool::Instance();
};

TEST_F(Pool, HidesNodesAndGivesThemBackOldestFirst) {
    const auto first = Node::Create("first")->AddComponent<Balloon>();
    const auto second = Node::Create("second")->AddComponent<Balloon>();
    pool.Push("balloon", first);
    // The third argument leaves the node running; without it, the push above stops the first one.
    pool.Push("balloon", second, true);
    EXPECT_EQ(pool.GetNode().GetName(), "ZellLib.ObjectPool");
    EXPECT_FALSE(first->IsRunning());
    EXPECT_TRUE(second->IsRunning());

    EXPECT_EQ(pool.Get<Balloon>("balloon"), first);
    EXPECT_EQ(pool.Get<Balloon>("balloon"), second);
    // An emptied pool and an unknown name both give an empty ref, not an error.
    EXPECT_FALSE(pool.Get<Balloon>("balloon"));
    EXPECT_FALSE(pool.Get("unknown"));
    EXPECT_FALSE(pool.HasLimit("unknown"));
}

TEST_F(Pool, KeepsOneMoreThanTheLimitAndShrinksFromTheOldest) {
    pool.SetLimit("node", 2);
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < 4; ++i) pool.Push("node", nodes.emplace_back(Node::Create("node")));
    const auto survivors = [&] {
        // Surplus nodes are gone only after a frame, so the marks are taken after a step.
        Step();
        std::string marks;
        for (const Ref<Node>& node : nodes) marks += node ? 'o' : '-';
        return marks;
    };
    // With a limit of 2 the pool still takes a third node and destroys the fourth.
    EXPECT_EQ(survivors(), "ooo-");
    pool.SetLimit("node", 1);
    // Lowering the limit leaves exactly that many and drops the oldest first, so the third node
    // remains.
    EXPECT_EQ(survivors(), "--o-");
}

TEST_F(Pool, TellsPlainObjectsAndLetsADroppedOneFinishItsFrame) {
    // Even a limit of 0 leaves room for one object, so it is the second ticket that is dropped.
    pool.SetLimit("ticket", 0);
    pool.Push("ticket", std::make_unique<Ticket>());
    auto surplus = std::make_unique<Ticket>();
    const Ref<Ticket> dropped = surplus.get();
    pool.Push("ticket", std::move(surplus));

    EXPECT_EQ(pool.Get<Ticket>("ticket")->history, "in out ");
    // The dropped ticket lives until the frame ends, so code still using it in this frame finds it
    // intact.
    EXPECT_TRUE(dropped);
    Step();
    EXPECT_FALSE(dropped);
}

TEST_F(Pool, NeverHandsOutWhatIsNotThere) {
    pool.Push("node", Ref<Node>());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Don't try to push a null to pool!"));

    const Ref<Node> doomed = Node::Create("doomed");
    const Ref<Node> sound = Node::Create("sound");
    pool.Push("node", doomed, true);
    pool.Push("node", sound, true);
    doomed->Destroy();
    // The destroyed node was the older one and would have come first; Get passes over it without a
    // step in between.
    EXPECT_EQ(pool.Get("node"), sound);
}

}  // namespace
