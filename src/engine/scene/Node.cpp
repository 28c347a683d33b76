/*
 * Maintains the tree of nodes and derives active states, world matrices and rectangles from it.
 * Setters store a pose or layout and mark the subtree dirty; matrix and size are worked out when
 * next read, parents first. Active states are pushed down at once instead, because components get
 * callbacks from them. Destroy only queues the node, and the scene removes it later. Many methods
 * use the parent unchecked, so they are for nodes below the scene's hidden top.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/Scene.h"

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& holder = parent ? *parent : Scene::Current().GetTop();
    Node& node = *holder._children.emplace_back(new Node(std::move(name)));
    node._parent = &holder;
    node._activeInHierarchy = holder._activeInHierarchy;
    return &node;
}

void Node::Destroy() {
    if (!std::exchange(_doomed, true)) Scene::Current().QueueDestruction(*this);
}

void Node::SetActive(bool active) {
    _active = active;
    RefreshActive();
}

void Node::RefreshActive() {
    const bool active = _active && _parent->_activeInHierarchy;
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    // By index: the callbacks may add components and children.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshRunning();
    // A callback may move the child elsewhere, which shifts its successor into slot i. The index
    // advances only if the same child is still there: if A leaves A, B, C during its turn, B is at
    // 0 and comes next.
    for (size_t i = 0; i < _children.size();) {
        Node* child = _children[i].get();
        child->RefreshActive();
        if (i < _children.size() && _children[i].get() == child) ++i;
    }
}

void Node::SetParent(Ref<Node> parent) {
    Node& holder = parent ? *parent : Scene::Current().GetTop();
    // Checked before anything is detached. A node below its own descendant would form a ring cut
    // off from the tree, and walks up the parents would not end.
    if (holder.IsWithin(*this)) throw std::logic_error("node " + _name + " cannot be its own ancestor");
    holder._children.push_back(Detach());
    _parent = &holder;
    MarkDirty();
    RefreshActive();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + static_cast<ptrdiff_t>(GetSiblingIndex());
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

size_t Node::GetSiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(size_t index) {
    // Detached first, so the index counts among the remaining siblings: moving A to 1 in A, B, C
    // gives B, A, C.
    std::unique_ptr<Node> self = Detach();
    auto& siblings = _parent->_children;
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // The list grows while it is read, which makes the search go level by level.
    std::vector<const Node*> open{this};
    for (size_t next = 0; next < open.size(); ++next) {
        for (const auto& child : open[next]->_children) {
            // The first match settles it: for "a/b", a second node named a is not tried when the
            // first has no b below it.
            if (child->_name == name) return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
            if (!child->_children.empty()) open.push_back(child.get());
        }
    }
    return nullptr;
}

Ref<Component> Node::AddComponent(std::unique_ptr<Component> owned) {
    Component& component = Attach(std::move(owned));
    // OnCreate comes before OnEnable, since a component cannot count as running until Create has
    // set its flag.
    component.Create();
    component.RefreshRunning();
    return &component;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    component->_creationOrder = Scene::Current().NextCreationOrder();
    return *_components.emplace_back(std::move(component));
}

void Node::SetLocalPosition(Vec3 position) {
    // The pose holds the offset from the anchor point, which GetLocalPosition adds back.
    _pose.position = position - Vec3(GetAnchorPoint(), 0);
    MarkDirty();
}

void Node::SetLocalRotation(Quat rotation) {
    _pose.rotation = rotation;
    MarkDirty();
}

void Node::SetLocalScale(Vec3 scale) {
    _pose.scale = scale;
    MarkDirty();
}

void Node::SetPose(const Pose& pose) {
    _pose = pose;
    MarkDirty();
}

void Node::SetPosition(Vec3 position) {
    // For a root the world position serves as the local one, without going through the hidden top.
    SetLocalPosition(_parent->_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat Node::GetRotation() const {
    // Multiplied up the chain rather than read from the matrix, which has scale mixed in.
    return _parent ? _parent->GetRotation() * _pose.rotation : _pose.rotation;
}

void Node::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn off
    // again.
    SetLocalRotation(glm::conjugate(_parent->GetRotation()) * rotation);
}

void Node::LookAt(Vec3 target) {
    const Vec3 direction = target - GetPosition();
    // A target closer than about 0.0001 gives no usable direction, and the rotation stays as it
    // is.
    if (glm::dot(direction, direction) > 1e-8f) SetRotation(LookRotation(direction));
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(GetWorldMatrix());
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - GetPosition());
}

void Node::SetLayout(const Layout& layout) {
    // The exchange yields the old layout, so setting an equal one leaves the subtree's cached
    // values alone.
    if (std::exchange(_layout, layout) != layout) MarkDirty();
}

void Node::SetAnchoredPosition(Vec2 position) {
    _pose.position = Vec3(position, _pose.position.z);
    MarkDirty();
}

void Node::SetSize(Vec2 size) {
    Layout layout = _layout;
    // Inverts the sum in Recompute: in a parent 200 wide with anchors at 0.25 and 0.75, a width of
    // 120 stores 20, and 100 + 20 gives 120 again.
    layout.sizeDelta = size - _parent->GetSize() * (layout.anchorMax - layout.anchorMin);
    SetLayout(layout);
}

Rect Node::GetWorldRect() const {
    const Rect local = GetRect();
    // Starts inside out, so that the first corner sets both bounds. Rotation can make any of the
    // four corners the outermost.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {local.min, Vec2(local.max.x, local.min.y), Vec2(local.min.x, local.max.y), local.max}) {
        const Vec2 point = TransformPoint(Vec3(corner, 0));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

Vec2 Node::GetAnchorPoint() const {
    // Measured from the parent's pivot: with a parent of 100 by 100, its pivot at 0.5 and both
    // anchors at 1, the point is (50, 50).
    return _parent->GetSize() *
           (glm::mix(_layout.anchorMin, _layout.anchorMax, _layout.pivot) - _parent->_layout.pivot);
}

void Node::MarkDirty() {
    // Stopping here relies on the descendants of a dirty node being dirty already.
    if (std::exchange(_dirty, true)) return;
    for (const auto& child : _children) child->MarkDirty();
}

void Node::Recompute() const {
    _dirty = false;
    if (!_parent) return;
    // Reading the parent's size and matrix brings the parent up to date first, so a node does not
    // become clean below a dirty parent.
    _size = _parent->GetSize() * (_layout.anchorMax - _layout.anchorMin) + _layout.sizeDelta;
    _world = _parent->GetWorldMatrix() * Pose{GetLocalPosition(), _pose.rotation, _pose.scale}.ToMatrix();
}
