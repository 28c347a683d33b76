#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

template <typename T>
class Ref;

/// Base of everything that can be pointed at by a `Ref` or own a `Callback`. Main thread only.
class Object {
public:
    Object() = default;
    /// A copy is another object: handles stay with the original.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { ExpireHandles(); }

protected:
    /// Empties every handle taken so far and drops the callbacks owned so far, as destruction would. For objects that
    /// are recycled.
    void ExpireHandles() const {
        if (_anchor) {
            _anchor->alive = false;
            std::exchange(_anchor, nullptr)->Release();
        }
    }

private:
    template <typename T>
    friend class Ref;

    /// Outlives the object for as long as a handle points at it.
    struct Anchor {
        int holders = 1;
        bool alive = true;

        void Release();
    };

    Anchor* GetAnchor() const { return _anchor ? _anchor : _anchor = new Anchor; }

    mutable Anchor* _anchor = nullptr;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle that reads as empty once its target is destroyed. Using an empty one throws.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Object*>(target)->GetAnchor() : nullptr) {}
    template <typename U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get(), other._anchor) {}
    Ref(const Ref& other) : Ref(other._target, other._anchor) {}
    Ref(Ref&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _anchor(std::exchange(other._anchor, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_anchor, other._anchor);
        return *this;
    }
    ~Ref() {
        if (_anchor) _anchor->Release();
    }

    /// Null when empty.
    T* Get() const { return _anchor && _anchor->alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return *target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    /// Empty when the target is not a `U`.
    template <typename U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <typename U>
    friend class Ref;

    Ref(T* target, Object::Anchor* anchor) : _target(target), _anchor(anchor) {
        if (_anchor) ++_anchor->holders;
    }

    T* _target = nullptr;
    Object::Anchor* _anchor = nullptr;
};
