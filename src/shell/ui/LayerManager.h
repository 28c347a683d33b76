#pragma once

#include <optional>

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

private:
    Ref<Node> _background;
    Ref<Node> _map;
    Ref<Node> _container;
    std::optional<UIContainer> _uiContainer;
};

}  // namespace Utils
}  // namespace ZellLib
