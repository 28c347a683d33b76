#pragma once

#include <span>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Gl.h"
#include "engine/render/Lighting.h"

/// A corner of a triangle that is already placed and lit. Colours are premultiplied bytes.
struct WorldVertex {
    static Gl::VertexBuffer MakeBuffer();

    Vec3 position;
    /// The point of the world at which the shadow map is asked.
    Vec3 shadowProbe;
    uint32_t shadedColor;
    uint32_t sunlitColor;
};

/// Gathers the triangles that face one view, from any number of meshes, so that they take a draw call together. A
/// software renderer spends far longer on a vertex than this does, so the back faces are dropped here.
class TriangleBatch {
public:
    struct Options {
        /// Where the mesh was when the shadow map was drawn, if that is not where it is now.
        const Mat4* castAt = nullptr;
        bool takesShadows = true;
        /// For a batch that is kept while the camera moves.
        bool keepsUnseen = false;
        Color tint;
    };

    /// Empties the batch, which keeps its memory. `shadowTexel` is the width of one in world units.
    void Begin(const View& view, const Lighting& lighting, float shadowTexel);
    const View& GetView() const { return _view; }

    void Add(const Geometry& geometry, std::span<const Ink> inks, const Mat4& world, const Options& options);
    /// Flattens the geometry along the sun's rays onto the level plane at that height.
    void AddFloorShadow(const Geometry& geometry, std::span<const Ink> inks, const Mat4& world, float floor);

    std::vector<WorldVertex> solid;
    std::vector<WorldVertex> translucent;
    /// Their colours multiply what is below.
    std::vector<WorldVertex> floorShadows;

private:
    View _view;
    Lighting _lighting;
    float _probeLift = 0;
};
