#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

inline namespace ZellLib {

/// The registry behind `MonoSingleton` and `Singleton`, by full class name, and the parent of the nodes it creates.
class SingletonManager : public Component {
public:
    using PlainMap = std::map<std::string, std::shared_ptr<void>>;
    using ComponentMap = std::map<std::string, Ref<Component>>;

    /// The newest manager. One is created when the scene has none.
    static SingletonManager& Instance();

    /// The registered `T`, or else one found in the scene, or else a new one.
    template <typename T>
    Ref<T> GetMonInstance() {
        const std::string& name = FullTypeName<T>();
        Ref<T> instance = _monoSingletons[name].template As<T>();
        if (!instance) instance = Scene::Current().GetTop().GetComponentInChildren<T>();
        if (!instance) instance = Node::Create(name, &GetNode())->template AddComponent<T>();
        AddMonInstance<T>(instance);
        return instance;
    }
    /// Does nothing while another `T` is registered.
    template <typename T>
    void AddMonInstance(Ref<Component> instance) {
        Ref<Component>& registered = _monoSingletons[FullTypeName<T>()];
        if (!registered) registered = std::move(instance);
    }
    template <typename T>
    void RemoveMonInstance() {
        _monoSingletons.erase(FullTypeName<T>());
    }

    /// The registered `T`, or else a new one.
    template <typename T>
    T& GetInstance() {
        if (!_singletons.contains(FullTypeName<T>())) AddInstance(std::make_shared<T>());
        return *static_cast<T*>(_singletons.at(FullTypeName<T>()).get());
    }
    /// Does nothing while another `T` is registered.
    template <typename T>
    void AddInstance(std::shared_ptr<T> instance) {
        _singletons.try_emplace(FullTypeName<T>(), std::move(instance));
    }
    template <typename T>
    void RemoveInstance() {
        _singletons.erase(FullTypeName<T>());
    }

    const PlainMap& singletons() const { return _singletons; }
    /// The entry of a destroyed singleton is empty.
    const ComponentMap& monoSingletons() const { return _monoSingletons; }

protected:
    void OnCreate() override;

private:
    PlainMap _singletons;
    ComponentMap _monoSingletons;
};

}  // namespace ZellLib
