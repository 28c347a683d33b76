/*
 * Checks in which order the shared container keeps views and which ones it destroys, reading a
 * layer as the joined names of its children in child order.
 */
#include "shell/ui/LayerManager.h"
#include "shell/ui/widgets/UIModelBlind.h"
#include "support/ShellTest.h"

namespace {

using Layers = ShellTest;

std::string NamesIn(const Node& layer) {
    std::string names;
    for (const auto& child : layer.GetChildren()) names += child->GetName();
    return names;
}

TEST_F(Layers, AddingAFollowerPutsItOnTopAndPlainViewsBelowAll) {
    UIContainer& ui = LayerManager::uiContainer();
    const auto a = Node::Create("A");
    const auto b = Node::Create("B");
    // A comes round twice, yet BAp holds it once: the second adding moves it behind B.
    for (const auto& view : {a, b, a}) {
        UIModelBlind::Attach(*view, nullptr);
        ui.AddWorld(*view);
    }
    ui.AddWorld(*Node::Create("p"));
    EXPECT_EQ(NamesIn(ui.GetWorldLayer()), "BAp");

    a->Destroy();
    Step();
    ui.AddWorld(*b);
    EXPECT_EQ(NamesIn(ui.GetWorldLayer()), "pB");
}

TEST_F(Layers, AFollowerMeantToBeUnderTheOthersStaysUnderThem) {
    UIContainer& ui = LayerManager::uiContainer();
    const auto follow = [&ui](const char* name, bool isUnderOthers) {
        const auto view = Node::Create(name);
        UIModelBlind::Attach(*view, nullptr)->isUnderOthers = isUnderOthers;
        ui.AddWorld(*view);
    };
    follow("M", false);
    follow("a", true);
    follow("N", false);
    // b goes behind a, the earlier one with the flag, but before M and N, so either kind keeps its
    // order of adding.
    follow("b", true);
    EXPECT_EQ(NamesIn(ui.GetWorldLayer()), "abMN");
}

TEST_F(Layers, OnlyAListedViewIsDestroyedByItsRemoval) {
    UIContainer& ui = LayerManager::uiContainer();
    const auto pooled = Node::Create("pooled");
    const auto window = Node::Create("window");
    ui.AddPopUp(*pooled);
    ui.AddPopUp(*window);
    ui.RemovePopUp(*pooled, false);
    // The call before took pooled off the list without destroying it, so this one must leave the
    // node alone despite the true.
    ui.RemovePopUp(*pooled, true);
    ui.RemoveMenu(*pooled);
    ui.RemovePopUp(*window, true);
    Step();
    EXPECT_EQ(NamesIn(ui.GetPopUpLayer()), "pooled");
}

}  // namespace
