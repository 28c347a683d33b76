/*
 * Checks the order in which listeners hear an event, and what happens when they stop it, remove
 * listeners or clear the dispatcher while it is being sent. Each listener adds a letter to one
 * string, so the string shows who ran and in which order. A listener is known by its object and
 * method together, which is how it is found again for removal.
 */
#include "framework/dispatcher/EventCenter.h"
#include "framework/dispatcher/MonoEventDispatcher.h"
#include "support/EngineTest.h"

namespace {

class StringEvents : public EngineTest, public Object {
public:
    void A(ASEvent&) { heard += 'a'; }
    void B(ASEvent&) { heard += 'b'; }
    void Halt(ASEvent& event) { event.needStopImmediatePropagation = true; }
    void Leave(ASEvent&) {
        heard += 'l';
        dispatcher.RemoveEventListener("open", {this, &StringEvents::Leave});
        dispatcher.RemoveEventListener("open", {this, &StringEvents::A});
    }
    void ClearCenter(BaseEvent&) {
        heard += 'c';
        EventCenter::GetInstance().Clear();
    }

protected:
    void Listen(void (StringEvents::*method)(ASEvent&), int priority) {
        dispatcher.AddEventListener("open", {this, method}, priority);
    }
    std::string Send() {
        // A new event each time, because Halt leaves its flag set in the event.
        ASEvent event("open");
        dispatcher.DispatchEvent(event);
        return std::exchange(heard, "");
    }

    EventDispatcher dispatcher;
    std::string heard;
};

TEST_F(StringEvents, GoByPriorityUntilAListenerStopsThem) {
    Listen(&StringEvents::A, 0);
    Listen(&StringEvents::B, 0);
    EXPECT_EQ(Send(), "ab");
    Listen(&StringEvents::B, 5);
    // Adding B again moves it to the new priority. It is not called twice, or this would be "bab".
    EXPECT_EQ(Send(), "ba");
    Listen(&StringEvents::Halt, 3);
    // Halt at 3 comes after B at 5 and before A at 0.
    EXPECT_EQ(Send(), "b");
}

TEST_F(StringEvents, RemovingListenersChangesOnlyLaterDispatches) {
    Listen(&StringEvents::Leave, 0);
    Listen(&StringEvents::A, 0);
    // A was removed before its turn but is still heard, as the dispatch under way keeps its
    // listeners.
    EXPECT_EQ(Send(), "la");
    EXPECT_FALSE(dispatcher.HasEventListener("open"));
}

TEST_F(StringEvents, BubbleToAncestorsInTheNameOfTheFirstSender) {
    const auto top = MonoEventDispatcher::Get(*Node::Create("top"));
    // The middle node has no dispatcher, and the event has to pass it.
    const auto leaf = MonoEventDispatcher::Get(*Node::Create("leaf", Node::Create("middle", &top->GetNode())));
    top->AddEventListener("open", {this, &StringEvents::A}, 0);
    ASEvent flat("open");
    ASEvent bubbling("open", true);
    leaf->DispatchEvent(flat);
    leaf->DispatchEvent(bubbling);
    // Only the bubbling event gets to the top; the flat one ends at the leaf.
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(bubbling.sender().Get(), leaf.Get());
    EXPECT_EQ(bubbling.currSender().Get(), top.Get());
}

TEST_F(StringEvents, TheCenterMayBeClearedByAListener) {
    EventCenter::GetInstance().AddEventListener("open", {this, &StringEvents::ClearCenter});
    BaseEvent event("open");
    EventCenter::GetInstance().DispatchEvent(event);
    EventCenter::GetInstance().DispatchEvent(event);
    // The second dispatch finds no listeners left.
    EXPECT_EQ(heard, "c");
}

}  // namespace
