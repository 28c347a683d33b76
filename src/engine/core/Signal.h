#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

/// Listeners called in the order in which they were added. They may add and remove listeners, or destroy the signal:
/// one added meanwhile waits for the next call, and one removed meanwhile is skipped.
template <typename... Args>
class Signal : private Object {
public:
    void Add(Callback<Args...> listener) {
        if (_depth == 0) std::erase_if(_listeners, [](const auto& each) { return !each; });
        _listeners.push_back(std::move(listener));
    }
    template <typename Owner, typename Function>
    void Add(Owner* owner, Function function) {
        Add({owner, std::move(function)});
    }

    /// Removes every listener of that owner.
    void Remove(const Object* owner) {
        for (auto& listener : _listeners) {
            if (listener.IsOwnedBy(owner)) listener = nullptr;
        }
    }
    void Clear() { std::ranges::fill(_listeners, Callback<Args...>()); }

    void operator()(Args... args) {
        const Walk walk(*this);
        for (size_t i = 0, count = _listeners.size(); walk.alive && i < count; ++i) _listeners[i](args...);
    }

private:
    struct Walk {
        explicit Walk(Signal& walked) : signal(walked), alive(static_cast<Object*>(&walked)) { ++signal._depth; }
        ~Walk() {
            if (alive) --signal._depth;
        }
        Signal& signal;
        Ref<Object> alive;
    };

    std::vector<Callback<Args...>> _listeners;
    int _depth = 0;
};
