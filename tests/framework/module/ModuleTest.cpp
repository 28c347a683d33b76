/*
 * Boots two small modules whose processors listen to events and note what they hear in one shared
 * list. The order of that list shows when listeners are registered, how nested events interleave
 * and what an exception cuts off. A last test covers waiting for several events at once.
 */
#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "framework/module/ModuleInStage.h"
#include "framework/module/WaitingModuleEvent.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Opened : ModuleEvent {
    int gate = 0;
};
struct OpenedWide : Opened {};
struct Rang : ModuleEvent {};
struct Closed : ModuleEvent {};

std::vector<std::string>& Heard() {
    return AppLocal<std::vector<std::string>>();
}

class Porter : public Processor {
    // The event type is taken from Open's parameter; Close has none, so its type must be given.
    EventRoutes listenModuleEvents() override { return {On(&Porter::Open), On<Closed>(&Porter::Close)}; }

    void Open(const Opened& event) {
        Heard().push_back(fmt::format("porter {}", event.gate));
        // Sent from within a handler, so its listeners run before the outer event moves on to the
        // next one.
        Dispatch(Rang{});
    }
    void Close() const { throw std::runtime_error("jammed"); }
};

class Usher : public Processor {
    EventRoutes listenModuleEvents() override {
        // Note accepts any event, so each route has to name its type.
        return {
            On<Opened>(&Usher::Note),
            On<Closed>(&Usher::Note),
            On<Rang>([] { Heard().emplace_back("bell"); }),
        };
    }

    void Note(const AnyEvent& event) { Heard().push_back("usher " + event.ToString()); }
};

class GateModule : public Module {
    void listProcessors() override { RegistProcessor<Porter>(); }
    void Init() override { Dispatch(Opened{.gate = 1}); }
};

class TentModule : public Module {
    void listProcessors() override { RegistProcessor<Usher>(); }
};

class Modules : public EngineTest {
protected:
    void Boot() {
        ModuleInStage::Instance().AddModule<GateModule>();
        tent = ModuleInStage::Instance().AddModule<TentModule>();
        Step();
    }

    Ref<Module> tent;
};

TEST_F(Modules, EachStartsWholeBeforeTheNextListens) {
    Boot();
    // The first module sends its event while it starts, before the usher listens; neither the
    // event nor the nested ring is kept for later.
    EXPECT_THAT(Heard(), ElementsAre("porter 1"));
    EXPECT_EQ(tent->getProcessor<Usher>()->GetNode().GetParent(), &tent->GetNode());
    EXPECT_FALSE(tent->getProcessor<Porter>());
}

TEST_F(Modules, HearTheExactClassInOrderWithNestedEventsFirst) {
    Boot();
    Heard().clear();
    // Reaches nobody: listeners are found by the exact class, not by its base.
    Dispatch(OpenedWide{});
    Dispatch(Opened{.gate = 2});
    // The porter notes gate 2 and rings, the bell sounds inside that call, and then the usher gets
    // the outer event.
    EXPECT_THAT(Heard(), ElementsAre("porter 2", "bell", "usher Opened"));
}

TEST_F(Modules, AFailingHandlerEndsTheDispatchAndReachesTheSender) {
    Boot();
    Heard().clear();
    EXPECT_THROW(Dispatch(Closed{}), std::runtime_error);
    // The porter throws before the usher's turn, so the list stays empty.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Modules, AWaiterCompletesOnceOnTheLastEventSentAfterItStarted) {
    int completions = 0;
    ModuleEventManager::Instance().addEvent(&typeid(Closed), ModuleDelegate::Unowned([&](auto&) { ++completions; }));
    WaitingModuleEvent waiter;
    waiter.AddWaitingEvent<Opened>();
    waiter.AddWaitingEvent<Rang>();
    // Sent before the waiting starts, so it must not count.
    Dispatch(Rang{});
    waiter.StartWaiting(Closed{});

    Dispatch(Opened{});
    Dispatch(Opened{});
    EXPECT_EQ(completions, 0);
    // Opened has been heard twice, but this is the first ring since the start and completes the
    // wait. The second ring must not complete it again.
    Dispatch(Rang{});
    Dispatch(Rang{});
    EXPECT_EQ(completions, 1);
    Step();
    // Once a frame has passed, no node may be left in the scene from the waiting.
    EXPECT_THAT(app->GetScene().GetTop().GetChildren(), IsEmpty());
}

}  // namespace
