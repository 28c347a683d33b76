/*
 * Keeps a list of views for each layer beside the node tree, and a further list of the world views
 * that carry a `UIModelBlind`. Adding a view lists it, hooks its destruction and parents it to the
 * layer. The sibling order of the world layer is rebuilt from both lists when a follower is
 * inserted.
 */
#include "shell/ui/UIContainer.h"

#include "shell/ui/DestroyCallback.h"
#include "shell/ui/widgets/UIModelBlind.h"

namespace {

/// Takes `item` out of the list, along with whatever has been destroyed. False when it was not listed.
template <typename T>
bool Unlist(std::vector<Ref<T>>& list, const T* item) {
    std::erase_if(list, [](const Ref<T>& each) { return !each; });
    return std::erase(list, item) > 0;
}

}  // namespace

UIContainer::UIContainer(Ref<Node> world, Ref<Node> menu, Ref<Node> popUp, Ref<Node> loading)
    : _world{std::move(world)}, _menu{std::move(menu)}, _popUp{std::move(popUp)}, _loading{std::move(loading)} {}

void UIContainer::AddWorld(Node& go) {
    Add(_world, go);
    InsertToWorldSlibingIndex(go.GetComponent<UIModelBlind>());
}

void UIContainer::RemoveWorld(Node& go) {
    Unlist(_blindList, go.FindComponent<UIModelBlind>());
    Remove(_world, go, true);
}

// With plain views A and B, a follower C under others and a follower D, the indices become 0, 1, 2
// and 3. Inserting C again moves it to the end of the list, yet it stays below D, as the two
// passes keep the kinds apart.
void UIContainer::InsertToWorldSlibingIndex(Ref<UIModelBlind> blind) {
    if (!blind) return;
    Unlist(_blindList, blind.Get());
    _blindList.push_back(std::move(blind));

    size_t position = 0;
    const auto place = [&](Node& view) {
        // A pooled view stays listed while it rests under the pool's node.
        if (view.GetParent() == _world.node) view.SetSiblingIndex(position++);
    };
    for (const Ref<Node>& view : _world.views) {
        if (!view->FindComponent<UIModelBlind>()) place(*view);
    }
    for (const bool isUnderOthers : {true, false}) {
        for (const Ref<UIModelBlind>& follower : _blindList) {
            if (follower->isUnderOthers == isUnderOthers) place(follower->GetNode());
        }
    }
}

void UIContainer::Add(Layer& layer, Node& go) {
    // Adding a view again moves it to the end instead of listing it twice.
    Unlist(layer.views, &go);
    layer.views.emplace_back(&go);
    // The component marks a view as hooked, so one that was taken off without being destroyed gets
    // no second handler when it returns.
    if (!go.FindComponent<DestroyCallback>()) {
        go.AddComponent<DestroyCallback>()->callback.Add(this, [&layer, &go] { Unlist(layer.views, &go); });
    }
    if (go.GetParent() != layer.node) go.SetParent(layer.node);
}

void UIContainer::Remove(Layer& layer, Node& go, bool needDestroy) {
    if (Unlist(layer.views, &go) && needDestroy) go.Destroy();
}
