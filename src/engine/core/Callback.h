#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

/// A function to call later. It is tied to an owner and does nothing once the owner is gone, which is what makes
/// capturing the owner safe: `{this, &UIHUD::Refresh}` or `{this, [this, amount] { ... }}`.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename Owner, typename Function>
    Callback(Owner* owner, Function function) : _owner(owner), _needsOwner(true) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Store([owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); });
        } else {
            Store(std::move(function));
        }
    }

    /// For a function that captures nothing that can die before it is called.
    template <typename Function>
    static Callback Unowned(Function function) {
        Callback callback;
        callback.Store(std::move(function));
        return callback;
    }

    /// False when nothing is set or the owner is gone.
    explicit operator bool() const { return _function && (!_needsOwner || _owner); }
    bool IsOwnedBy(const Object* owner) const { return _needsOwner && _owner == owner; }

    void operator()(Args... args) const {
        if (!*this) return;
        // The function may replace or destroy this very callback.
        const auto running = _function;
        running->Call(std::forward<Args>(args)...);
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(Args... args) = 0;
    };

    template <typename Function>
    void Store(Function function) {
        struct Holder final : Callable {
            explicit Holder(Function held) : function(std::move(held)) {}
            void Call(Args... args) override { function(std::forward<Args>(args)...); }
            Function function;
        };
        Adopt(new Holder(std::move(function)));
    }
    void Adopt(Callable* callable) { _function.reset(callable); }

    std::shared_ptr<Callable> _function;
    Ref<const Object> _owner;
    bool _needsOwner = false;
};
