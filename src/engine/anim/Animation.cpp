/*
 * Plays clips on a node and those below it. Enabled animations stand in one list per application;
 * each frame `AdvanceAll` moves their progress, fires events and end callbacks, and marks poses
 * stale. Interface animations are posed right after that, others when `PoseVisible` finds them in
 * view, so an unseen one keeps time without the cost of posing. A pose is built from the rest pose
 * recorded at binding, so errors do not add up over frames.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/anim/Animatable.h"
#include "engine/anim/Clip.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace {

/// May hold nulls between frames.
struct RunningAnimations : std::vector<Animation*> {};

// The search climbs to the root, so a node without a size inside a sized panel also counts as
// interface.
bool HasRectangleAbove(const Node& node) {
    return node.GetSize() != Vec2(0) || (node.GetParent() && HasRectangleAbove(*node.GetParent()));
}

void AnimateComponent(const Node& node, AnimatedProperty property, Vec4 value) {
    for (const auto& component : node.GetComponents()) {
        auto* animatable = dynamic_cast<Animatable*>(component.get());
        if (animatable && animatable->Animate(property, value)) return;
    }
    throw std::runtime_error("a clip animates a property that the node " + node.GetName() + " lacks");
}

}  // namespace

template class ComponentType<Animation>;

void Animation::Bind(Fields& fields) {
    const Element& element = fields.GetElement();
    BIND_FIELDS(fields, _speed, _radius);
    _clips = element.Shared([&] { return ClipSet(element); });
    if (const std::string* name = element.Find("play")) _autoplay = &RequireClip(*name);

    for (const std::string& path : _clips->paths) _jointsByPath.push_back(AddJoints(path));
    for (const Clip& clip : _clips->clips) {
        for (const Track& track : clip.tracks) {
            for (const size_t index : _jointsByPath[track.path]) {
                // Gathered over all clips, not just the playing one, so a joint that one clip
                // moved returns to rest under another clip that leaves it alone.
                _joints[index].moves |= track.property == Track::Property::Position;
                _joints[index].turns |= track.property == Track::Property::Rotation;
                _joints[index].scales |= track.property == Track::Property::Scale;
            }
        }
    }
}

std::vector<size_t> Animation::AddJoints(std::string_view path) {
    std::vector<size_t> indices;
    const auto add = [&](Node& node) {
        const auto known = std::ranges::find_if(_joints, [&](const Joint& joint) { return joint.node == &node; });
        // For a new node `known` is the end, which is the index that the push below will give it.
        // A node matched by two paths shares one joint, so their tracks combine.
        indices.push_back(static_cast<size_t>(known - _joints.begin()));
        if (known == _joints.end()) _joints.push_back({&node, node.GetPose()});
    };
    // `Wheel*` takes the nodes whose names start with `Wheel`. The order in which they are found
    // becomes the rank with which `ApplyPose` samples the track.
    if (path.ends_with('*')) {
        GetNode().Walk([&](Node& node) {
            if (node.GetName().starts_with(path.substr(0, path.size() - 1))) add(node);
            return true;
        });
    } else if (const Ref<Node> node = path == "." ? &GetNode() : GetNode().Find(path)) {
        add(*node);
    }
    if (indices.empty()) throw std::runtime_error(fmt::format("no node \"{}\" to animate", path));
    return indices;
}

void Animation::OnEnable() {
    AppLocal<RunningAnimations>().push_back(this);
    // A clip that was playing when the component was disabled goes on from where it stopped.
    if (_autoplay && !_playing) Play(_autoplay->name);
}

void Animation::OnDisable() {
    // Nulled rather than erased, because a callback inside `AdvanceAll` may cause this while its
    // loop counts by index.
    std::ranges::replace(AppLocal<RunningAnimations>(), this, nullptr);
}

void Animation::Play(std::string_view name, Callback<> onEnd) {
    const Clip& clip = RequireClip(name);
    // Progress carries over from one looping clip to another; any other start begins at 0.
    if (!(_playing && _clip->loops && clip.loops)) _progress = 0;
    _clip = &clip;
    // Finds the first event not yet passed. Starting at 0.4 with events at 0.2 and 0.6, it is
    // index 1, and the one at 0.2 waits for the next round.
    _nextEvent = static_cast<size_t>(std::ranges::lower_bound(clip.events, _progress, {}, &Clip::Event::at) -
                                     clip.events.begin());
    _onEnd = std::move(onEnd);
    _playing = _justStarted = _poseIsStale = true;
    ++_playCount;
}

void Animation::Stop() {
    _playing = false;
    _onEnd = nullptr;
    ++_playCount;
}

bool Animation::HasClip(std::string_view name) const {
    return _clips && _clips->Find(name);
}

float Animation::GetLength(std::string_view name) const {
    return RequireClip(name).length;
}

std::string_view Animation::GetClipName() const {
    return _clip ? std::string_view(_clip->name) : "";
}

const Clip& Animation::RequireClip(std::string_view name) const {
    const Clip* clip = _clips ? _clips->Find(name) : nullptr;
    if (!clip) throw std::runtime_error(fmt::format("{} has no clip \"{}\"", GetNode().GetName(), name));
    return *clip;
}

void Animation::AdvanceAll(float delta) {
    auto& animations = AppLocal<RunningAnimations>();
    // The count is taken beforehand, so animations that callbacks enable during the loop first
    // advance in the next frame.
    for (size_t i = 0, count = animations.size(); i < count; ++i) {
        if (animations[i] && animations[i]->_playing)
            Log::Guard(typeid(Animation), [&] { animations[i]->Advance(delta); });
    }
    std::erase(animations, nullptr);
    // In a pass of its own, so that a clip started by another's callback shows its first pose in this very frame.
    for (Animation* animation : animations) {
        if (std::exchange(animation->_justStarted, false))
            animation->_isInterface = HasRectangleAbove(animation->GetNode());
        if (animation->_isInterface && animation->_poseIsStale) animation->ApplyPose();
    }
}

void Animation::Advance(float delta) {
    _progress += delta * _speed / _clip->length;
    _poseIsStale = true;
    const unsigned playCount = _playCount;
    while (_nextEvent < _clip->events.size() && _clip->events[_nextEvent].at <= _progress) {
        onEvent(_clip->events[_nextEvent++].name);
        // The handler has called `Play` or `Stop`, so the clip, progress and next event may no
        // longer be those this call was working on.
        if (_playCount != playCount) return;
    }
    if (_progress < 1) return;
    if (_clip->loops) {
        // The overshoot is kept: 1.25 becomes 0.25, and an event at 0.1 fires on the next advance.
        _progress -= std::floor(_progress);
        _nextEvent = 0;
    } else {
        _progress = 1;
        _playing = false;
        // The callback is taken out before it runs, so it can call `Play` with a new one that will
        // not be lost.
        std::exchange(_onEnd, nullptr)();
    }
}

void Animation::PoseVisible(const std::function<bool(Vec3, float)>& isVisible) {
    for (Animation* animation : AppLocal<RunningAnimations>()) {
        if (!animation || !animation->_poseIsStale) continue;
        // A clip started since the last `AdvanceAll` has not been sorted into interface or not, so
        // it is posed even out of view.
        if (animation->_justStarted || isVisible(animation->GetNode().GetPosition(), animation->_radius))
            animation->ApplyPose();
    }
}

void Animation::ApplyPose() {
    _poseIsStale = false;
    Log::Guard(typeid(Animation), [this] {
        for (Joint& joint : _joints) joint.posed = joint.rest;
        for (const Track& track : _clip->tracks) {
            int rank = 0;
            for (const size_t index : _jointsByPath[track.path])
                ApplyTrack(track, track.Sample(_progress, rank++), _joints[index]);
        }
        // What no clip touches stays free for code to set.
        for (const Joint& joint : _joints) {
            if (!joint.node || !(joint.moves || joint.turns || joint.scales)) continue;
            const Pose& now = joint.node->GetPose();
            joint.node->SetPose({(joint.moves ? joint.posed : now).position, (joint.turns ? joint.posed : now).rotation,
                                 (joint.scales ? joint.posed : now).scale});
        }
    });
}

// Position is added to the rest pose, while rotation and scale multiply it: a rest scale of 2 and
// a track value of 1.5 give 3. Alpha, color and fill go straight to a component and have no rest
// value to return to.
void Animation::ApplyTrack(const Track& track, Vec4 value, Joint& joint) {
    if (!joint.node) return;
    switch (track.property) {
        case Track::Property::Position:
            joint.posed.position += Vec3(value);
            break;
        case Track::Property::Rotation:
            joint.posed.rotation *= FromEuler(value);
            break;
        case Track::Property::Scale:
            joint.posed.scale *= Vec3(value);
            break;
        case Track::Property::Alpha:
            return AnimateComponent(*joint.node, AnimatedProperty::Alpha, value);
        case Track::Property::Color:
            return AnimateComponent(*joint.node, AnimatedProperty::Color, value);
        case Track::Property::Fill:
            return AnimateComponent(*joint.node, AnimatedProperty::Fill, value);
    }
}
