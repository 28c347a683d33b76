#pragma once

#include "engine/Application.h"
#include "framework/singleton/SingletonManager.h"

inline namespace ZellLib {

/// Base of a component that the whole game shares. The first `T` to be made, in a template or by `Instance`, is the one
/// in use until it is destroyed. Registration uses none of the component's hooks: they are all free for `T`.
template <typename T>
class MonoSingleton : public Component {
public:
    static T& Instance() {
        Ref<MonoSingleton>& held = Held();
        if (!held) held = SingletonManager::Instance().GetMonInstance<T>();
        return static_cast<T&>(*held);
    }

protected:
    MonoSingleton() {
        if (Held()) return;
        Held() = this;
        SingletonManager::Instance().AddMonInstance<T>(this);
    }

private:
    static Ref<MonoSingleton>& Held() { return AppLocal<Ref<MonoSingleton>>(); }
};

}  // namespace ZellLib
