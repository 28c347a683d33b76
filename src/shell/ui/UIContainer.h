#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Canvas;
class UIModelBlind;

/// Shows views on the four layers of the canvas: World, Menu, PopUp and Loading, from the lowest to the highest.
/// A view that is destroyed by any means is forgotten, and removing one that is not listed does nothing.
class UIContainer : public Object {
public:
    UIContainer(Ref<Node> world, Ref<Node> menu, Ref<Node> popUp, Ref<Node> loading);

    /// A view that carries a `UIModelBlind` goes above the plain world views.
    void AddWorld(Node& go);
    void AddMenu(Node& go) { Add(_menu, go); }
    void AddPopUp(Node& go) { Add(_popUp, go); }
    void AddLoading(Node& go) { Add(_loading, go); }

    // These destroy the view.
    void RemoveWorld(Node& go);
    void RemoveMenu(Node& go) { Remove(_menu, go, true); }
    void RemoveLoading(Node& go) { Remove(_loading, go, true); }
    void RemovePopUp(Node& go, bool needDestroy = true) { Remove(_popUp, go, needDestroy); }

    Node& GetWorldLayer() const { return *_world.node; }
    Node& GetMenuLayer() const { return *_menu.node; }
    Node& GetPopUpLayer() const { return *_popUp.node; }

    /// Orders the world layer: plain views first, then the followers, with `blind` on top of those of its kind.
    void InsertToWorldSlibingIndex(Ref<UIModelBlind> blind);

    Ref<Canvas> canvas;

private:
    struct Layer {
        Ref<Node> node;
        /// In the order of their last addition.
        std::vector<Ref<Node>> views;
    };

    void Add(Layer& layer, Node& go);
    void Remove(Layer& layer, Node& go, bool needDestroy);

    Layer _world;
    Layer _menu;
    Layer _popUp;
    Layer _loading;
    std::vector<Ref<UIModelBlind>> _blindList;
};
