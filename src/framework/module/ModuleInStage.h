#pragma once

#include "framework/module/Module.h"

inline namespace ZellLib {
inline namespace ZellFrame {

/// The root under which the modules outlive every scene.
class ModuleInStage {
public:
    ModuleInStage();

    static ModuleInStage& Instance();

    /// The module registers its processors when it starts, and modules start in the order in which they are added.
    template <std::derived_from<Module> T>
    Ref<T> AddModule() {
        return Node::Create(FullTypeName<T>(), _gameObject)->template AddComponent<T>();
    }

private:
    Ref<Node> _gameObject;
};

}  // namespace ZellFrame
}  // namespace ZellLib
