#pragma once

#include <array>
#include <vector>

#include "engine/ui/Atlas.h"
#include "engine/ui/UiComponent.h"

namespace Gl {
class Texture;
}

/// A frame of the UI as triangles in screen pixels.
struct DrawList {
    struct Vertex {
        Vec2 position;
        /// Texels of the atlas, or fractions of a render texture.
        Vec2 uv;
        /// Premultiplied.
        glm::u8vec4 color;
    };

    /// Triangles that one call draws.
    struct Batch {
        Rect clip;
        /// Large plain areas skip the texture, which is most of what a pixel costs without a graphics card.
        bool isPlain = false;
        /// Null for the atlas.
        const Gl::Texture* texture = nullptr;
        size_t vertexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// What graphics draw with. Points and lengths are in the space of the node being painted.
class Painter {
public:
    /// A colour that may change from the bottom to the top.
    struct Shade {
        Shade(Color plain) : bottom(plain), top(plain) {}
        Shade(Color from, Color to) : bottom(from), top(to) {}

        Color bottom;
        Color top;
    };

    Painter(DrawList& list, Atlas& atlas);

    /// Replaces the list by the picture of every canvas.
    void PaintCanvases();

    void Fill(const Rect& rect, const Shade& shade);
    void FillRounded(const Rect& rect, float radius, const Shade& shade);
    /// A band along the inside of a rounded rectangle's edge.
    void Outline(const Rect& rect, float radius, float width, Color color);
    /// A rounded rectangle whose edge fades over `blur` to either side.
    void Shadow(const Rect& rect, float radius, float blur, Color color);
    /// The `part`, in fractions from the bottom left, of a picture of the atlas.
    void Picture(const Rect& rect, const Atlas::Region& region, const Rect& part, const Shade& shade);
    /// A triangle cut from a picture that covers `rect`. The corners are fractions of both.
    void Triangle(const Rect& rect, const Atlas::Region& region, const std::array<Vec2, 3>& corners, Color color);
    void Texture(const Rect& rect, const Gl::Texture& texture, Color color);

    /// Greys the rest of this graphic, as an ancestor can.
    void SetGrey(bool grey) { _state.grey |= grey; }
    const UiState& GetState() const { return _state; }
    Atlas& GetAtlas() { return _atlas; }
    /// The pixels per unit at which to rasterise. It moves in steps, so that a node can pulse or pop at no cost.
    float GetResolution() const { return _resolution; }
    /// The nearest point that lies on a corner of a pixel, unless the node is turned or scaled.
    Vec2 Snap(Vec2 point) const;

private:
    /// False when nothing of the node can be seen.
    bool Begin(const Node& node, const UiState& state);
    /// Stretches the middle row and column of a rounded shape over `rect`. Its corners are `corner` across.
    void NineSlice(const Rect& rect, const Atlas::Region& region, float corner, const Shade& shade, bool hollow);
    /// A white rounded shape: solid, a ring of `width`, or faded over `blur`. All are in pixels.
    const Atlas::Region& GetShape(int radius, float width, int blur);
    void AddQuad(const Rect& rect, const Rect& uv, const Shade& shade, DrawList::Batch batch);
    void AddToBatch(DrawList::Batch batch);
    Vec2 ToScreen(Vec2 point) const { return _origin + _axes * point; }
    glm::u8vec4 Pack(Color color) const;

    DrawList& _list;
    Atlas& _atlas;
    float _canvasScale;
    UiState _state;
    Vec2 _origin{0};
    glm::mat2 _axes{1};
    float _resolution = 1;
    bool _isAligned = false;
};
