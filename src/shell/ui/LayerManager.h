#pragma once

#include <optional>

#include "framework/display/DepthSort.h"
#include "shell/ui/UIContainer.h"

inline namespace ZellLib {
inline namespace Utils {

/// The display roots, which the first scene provides and which last for the whole run.
class LayerManager {
public:
    static LayerManager& Instance();
    /// Through which every view is shown. Throws before `Init`.
    static UIContainer& uiContainer() { return Instance()._uiContainer.value(); }

    void Init();

    Node& background() const { return *_background; }
    Node& map() const { return *_map; }
    Node& container() const { return *_container; }

    /// Has the sprite sorted by depth, and with `addToLayer` puts it in the container.
    void addToContainer(Node& sprite, bool addToLayer);
    void removeFromContainer(Node& sprite, bool removeFromLayer);

private:
    Ref<Node> _background;
    Ref<Node> _map;
    Ref<Node> _container;
    std::optional<UIContainer> _uiContainer;
    std::vector<Ref<Node>> _tranforms;
    DepthSort _sortManager{_tranforms};
};

}  // namespace Utils
}  // namespace ZellLib
