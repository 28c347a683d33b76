#pragma once

#include <optional>

#include "engine/ui/PointerHandler.h"

/// A window onto its larger child "content", which is anchored at its top or left. It clips, coasts and springs back.
class ScrollRect : public PointerHandler {
public:
    /// The directions in which the player may scroll.
    bool horizontal = false;
    bool vertical = true;

    Node& GetContent() const { return *_content; }
    /// How far the view has moved right and down from the start, in canvas units.
    Vec2 GetOffset() const { return _content->GetAnchoredPosition() * Vec2(-1, 1); }
    Vec2 GetMaxOffset() const { return glm::max(_content->GetSize() - GetNode().GetSize(), 0.0f); }
    /// At `speed` units a second, or at once when that is 0. It stops at the ends.
    void ScrollTo(Vec2 offset, float speed = 0);
    /// Brings a descendant of the content to the start of the view, as far as the content allows.
    void ScrollTo(const Node& target, float speed = 0);

    void Affect(UiState& state) const override;
    bool WantsDrag() const override { return horizontal || vertical; }
    bool WantsWheel() const override { return WantsDrag(); }
    void OnPointerDown(const PointerEvent&) override { _velocity = Vec2(0); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _grip.reset(); }
    void OnWheel(float notches) override;

protected:
    void Bind(Fields& fields) override;
    void OnDisable() override { _grip.reset(); }
    void Update() override;

private:
    struct Glide {
        Vec2 goal;
        float speed;
    };

    void SetOffset(Vec2 offset);
    Vec2 Clamp(Vec2 offset) const { return glm::clamp(offset, Vec2(0), GetMaxOffset()); }
    /// A screen point, measured as offsets are.
    Vec2 ToView(Vec2 point) const;
    void Coast(float seconds);

    Ref<Node> _content;
    /// The point of the content that the finger holds.
    std::optional<Vec2> _grip;
    std::optional<Glide> _glide;
    Vec2 _velocity{0};
    Vec2 _lastOffset{0};
};
