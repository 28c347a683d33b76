#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

/// How a UI node's rectangle hangs in its parent's. Anchors and pivot are fractions, from the bottom left.
struct Layout {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta{0};

    bool operator==(const Layout&) const = default;
};

/// An object of the scene: a name, a place, components and children, which it owns.
///
/// Every node also has a rectangle, which is empty outside the UI. Under a canvas, world space is screen pixels from
/// the bottom left.
class Node final : public Object {
public:
    /// With no parent, the node is a root of the scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Destroys the node, its components and its descendants at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return _doomed; }
    /// Keeps this root, and all under it, when another scene is loaded.
    void KeepAcrossScenes() { _persistent = true; }

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The tree. Later children are drawn over earlier ones.

    /// Empty for a root.
    Ref<Node> GetParent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes this the last child. It keeps its anchored position, rotation and scale, and so moves with the change.
    void SetParent(Ref<Node> parent);
    const std::vector<std::unique_ptr<Node>>& GetChildren() const { return _children; }
    size_t GetSiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    /// The shallowest descendant of that name, active or not. In "a/b", b is looked for under a.
    Ref<Node> Find(std::string_view path) const;

    /// Visits this node and its descendants, parents first. `visit` returns whether to go into the node's children,
    /// and does not change the tree.
    template <typename Visit>
    void Walk(Visit&& visit) {
        if (!visit(*this)) return;
        for (const auto& child : _children) child->Walk(visit);
    }

    // Components. The searches include inactive nodes.

    template <typename T, typename... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        AddComponent(std::move(owned));
        return component;
    }
    Ref<Component> AddComponent(std::unique_ptr<Component> owned);
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return _components; }
    /// Null when there is none. `T` may be an interface that is not a component.
    template <typename T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <typename T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }
    /// On this node, or else on the nearest ancestor that has one.
    template <typename T>
    Ref<T> GetComponentInParent() const {
        T* match = FindComponent<T>();
        return match || !_parent ? match : _parent->GetComponentInParent<T>();
    }
    /// On this node, or else on the first descendant that has one.
    template <typename T>
    Ref<T> GetComponentInChildren() {
        T* match = nullptr;
        Walk([&](Node& node) { return !match && !(match = node.FindComponent<T>()); });
        return match;
    }
    /// On the first child that has one.
    template <typename T>
    Ref<T> GetComponentInDirectChildren() const {
        for (const auto& child : _children) {
            if (T* match = child->FindComponent<T>()) return match;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren() {
        std::vector<Ref<T>> matches;
        Walk([&](Node& node) {
            for (const auto& component : node._components) {
                if (auto* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
            }
            return true;
        });
        return matches;
    }

    // The transform.

    /// From the parent's pivot to this node's.
    Vec3 GetLocalPosition() const { return _pose.position + Vec3(GetAnchorPoint(), 0); }
    void SetLocalPosition(Vec3 position);
    Quat GetLocalRotation() const { return _pose.rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 GetLocalScale() const { return _pose.scale; }
    void SetLocalScale(Vec3 scale);
    /// Anchored position, rotation and scale at once.
    const Pose& GetPose() const { return _pose; }
    void SetPose(const Pose& pose);

    Vec3 GetPosition() const { return GetWorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat GetRotation() const;
    void SetRotation(Quat rotation);
    /// Turns +z towards a point of the world.
    void LookAt(Vec3 target);
    const Mat4& GetWorldMatrix() const {
        if (_dirty) Recompute();
        return _world;
    }
    Vec3 TransformPoint(Vec3 local) const { return GetWorldMatrix() * Vec4(local, 1); }
    /// Zero while the node is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // The rectangle.

    const Layout& GetLayout() const { return _layout; }
    void SetLayout(const Layout& layout);
    /// From the anchors to the pivot.
    Vec2 GetAnchoredPosition() const { return _pose.position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 GetSize() const {
        if (_dirty) Recompute();
        return _size;
    }
    void SetSize(Vec2 size);
    /// In the node's own space, whose origin is the pivot.
    Rect GetRect() const { return {-_layout.pivot * GetSize(), (1.0f - _layout.pivot) * GetSize()}; }
    /// The upright bounds of the rectangle in world space.
    Rect GetWorldRect() const;

private:
    friend class Scene;
    friend class Template;

    explicit Node(std::string name) : _name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void MarkDirty();
    void Recompute() const;
    Vec2 GetAnchorPoint() const;

    std::string _name;
    /// Roots hang under a hidden node of the scene, which alone has no parent.
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Pose _pose;
    Layout _layout;
    mutable Mat4 _world{1};
    mutable Vec2 _size{0};
    /// The descendants of a dirty node are dirty too.
    mutable bool _dirty = true;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
    bool _doomed = false;
};
