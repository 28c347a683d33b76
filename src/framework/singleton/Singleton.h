#pragma once

#include "framework/singleton/SingletonManager.h"

inline namespace ZellLib {

/// Base of a plain object that the whole game shares. It is made on first use.
template <typename T>
class Singleton {
public:
    static T& Instance() { return SingletonManager::Instance().GetInstance<T>(); }
    static void Destory() { SingletonManager::Instance().RemoveInstance<T>(); }
};

}  // namespace ZellLib
