/*
 * Moves a content node under a fixed view. Update picks the first drive that applies: a drag, a
 * glide to a goal, or coasting with friction and a spring at the ends. They share an offset that
 * grows to the right and downwards, which SetOffset turns into the content's position. Starting a
 * drag ends a glide, and ScrollTo ends coasting.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutPass.h"

template class ComponentType<ScrollRect>;

namespace {

// Rates are per second, lengths in canvas units.
constexpr float kFriction = 2.6f;
constexpr float kSpring = 14;
constexpr float kBraking = 30;
constexpr float kVelocityTracking = 20;
constexpr float kRestingSpeed = 8;
constexpr float kLongestStretch = 160;
constexpr float kWheelStep = 130;
constexpr float kWheelSpeed = 2200;

}  // namespace

void ScrollRect::ScrollTo(Vec2 offset, float speed) {
    _velocity = Vec2(0);
    _glide.reset();
    if (speed > 0) {
        _glide = Glide{offset, speed};
    } else {
        SetOffset(Clamp(offset));
    }
}

void ScrollRect::ScrollTo(const Node& target, float speed) {
    // The positions read below must already be those of the finished layout.
    LayoutPass::Run();
    // Added up without the scales, which a window that is popping in still changes.
    Vec2 corner(target.GetRect().min.x, target.GetRect().max.y);
    for (const Node* node = &target; node && _content != node; node = node->GetParent().Get()) {
        corner += Vec2(node->GetLocalPosition());
    }
    const Rect content = _content->GetRect();
    ScrollTo({corner.x - content.min.x, content.max.y - corner.y}, speed);
}

void ScrollRect::Affect(UiState& state) const {
    state.clip = state.clip.Intersection(GetNode().GetWorldRect());
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    _glide.reset();
    _velocity = Vec2(0);
    _lastOffset = GetOffset();
    // The point of the content that was under the finger before this frame's move, so that the
    // move still counts.
    _grip = GetOffset() + ToView(event.position - event.delta);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_grip) return;
    const Vec2 wanted = *_grip - ToView(event.position);
    const Vec2 excess = wanted - Clamp(wanted);
    // The pull weakens with distance and nears kLongestStretch without reaching it: 320 units too
    // far show as 80.
    const Vec2 stretch = excess * kLongestStretch / (glm::abs(excess) + 2 * kLongestStretch);
    SetOffset(glm::mix(GetOffset(), Clamp(wanted) + stretch, glm::bvec2(horizontal, vertical)));
}

void ScrollRect::OnWheel(float notches) {
    // Counting from the goal of a running glide lets quick notches add up: two make 260 units.
    const Vec2 from = _glide ? _glide->goal : GetOffset();
    ScrollTo(Clamp(from - (vertical ? Vec2(0, 1) : Vec2(1, 0)) * notches * kWheelStep), kWheelSpeed);
}

void ScrollRect::Bind(Fields& fields) {
    BIND_FIELDS(fields, horizontal, _content);
    // Read second, since the default depends on `horizontal`.
    vertical = fields.GetElement().Get("vertical", !horizontal);
}

void ScrollRect::Update() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    if (_grip) {
        const Vec2 moved = GetOffset() - std::exchange(_lastOffset, GetOffset());
        // Smooths the speed by time and not by frame: at 60 frames a second, the newest frame
        // counts for about 28 percent.
        _velocity = glm::mix(moved / seconds, _velocity, std::exp(-kVelocityTracking * seconds));
    } else if (_glide) {
        const Vec2 way = Clamp(_glide->goal) - GetOffset();
        // The least distance avoids a division by zero when the content is already at the goal.
        const float share = std::min(_glide->speed * seconds / std::max(glm::length(way), 1e-3f), 1.0f);
        SetOffset(GetOffset() + way * share);
        if (share == 1) _glide.reset();
    } else {
        Coast(seconds);
    }
}

void ScrollRect::SetOffset(Vec2 offset) {
    if (offset != GetOffset()) _content->SetAnchoredPosition(offset * Vec2(-1, 1));
}

Vec2 ScrollRect::ToView(Vec2 point) const {
    return Vec2(GetNode().InverseTransformPoint(Vec3(point, 0))) * Vec2(1, -1);
}

void ScrollRect::Coast(float seconds) {
    _velocity *= Vec2(horizontal, vertical);
    const Vec2 offset = GetOffset() + _velocity * seconds;
    Vec2 excess = glm::clamp(offset - Clamp(offset), -kLongestStretch, kLongestStretch) * std::exp(-kSpring * seconds);
    // The decay alone would never reach zero, so the last tenth of a unit is dropped, and the
    // gentler friction applies again.
    if (glm::length(excess) < 0.1f) excess = Vec2(0);
    _velocity *= std::exp(-(excess == Vec2(0) ? kFriction : kBraking) * seconds);
    if (glm::length(_velocity) < kRestingSpeed) _velocity = Vec2(0);
    SetOffset(Clamp(offset) + excess);
}
