/*
 * Looks up the display roots under the scene's top node and keeps the list of sprites that is
 * handed to the depth sort. `Init` has to run first, since the roots and the layers are empty
 * until then.
 */
#include "shell/ui/LayerManager.h"

#include "engine/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/display/DisplayUtils.h"

LayerManager& LayerManager::Instance() {
    return AppLocal<LayerManager>();
}

void LayerManager::Init() {
    const Node& top = Scene::Current().GetTop();
    _background = top.Find("__Background");
    _map = top.Find("__Map");
    _container = top.Find("__Container");

    const Ref<Node> uiRoot = top.Find("__UIContainer");
    const auto layer = [&](std::string_view name) { return DisplayUtils::GetChildByName(*uiRoot, name); };
    _uiContainer.emplace(layer("World"), layer("Menu"), layer("PopUp"), layer("Loading"));
    _uiContainer->canvas = uiRoot->GetComponent<Canvas>();
    _sortManager.Start();
}

void LayerManager::addToContainer(Node& sprite, bool addToLayer) {
    _tranforms.emplace_back(&sprite);
    if (addToLayer) sprite.SetParent(_container);
}

void LayerManager::removeFromContainer(Node& sprite, bool removeFromLayer) {
    // Only a sprite that was listed is detached, so one that sits elsewhere keeps its parent.
    if (std::erase(_tranforms, &sprite) > 0 && removeFromLayer) sprite.SetParent(nullptr);
}
