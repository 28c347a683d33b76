#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/Node.h"
#include "framework/module/Processor.h"

inline namespace ZellLib {
inline namespace ZellFrame {

/// One feature of the game: a list of processors. They hear events in the order in which they are registered.
class Module : public Component {
public:
    /// Empty when the module has no such processor.
    template <std::derived_from<Processor> T>
    Ref<T> getProcessor() const {
        const auto found = _dict.find(typeid(T));
        return found == _dict.end() ? nullptr : found->second.template As<T>();
    }

protected:
    /// Runs once this module's processors are listening.
    virtual void Init() {}
    virtual void listProcessors() {}
    void Start() final;

    /// Throws when the module has a `T` already.
    template <std::derived_from<Processor> T>
    void RegistProcessor() {
        Adopt(*CreateProcessorNode(typeid(T))->template AddComponent<T>());
    }

private:
    Ref<Node> CreateProcessorNode(const std::type_info& type);
    void Adopt(Processor& processor);

    std::map<std::type_index, Ref<Processor>> _dict;
};

}  // namespace ZellFrame
}  // namespace ZellLib
