#pragma once

#include <vector>

#include "engine/render/TriangleBatch.h"

/// The scenery as one camera sees it: lit once, without the faces that look away, and sorted into chunks so that only
/// those in view are drawn. Panning and zooming change none of that.
class SceneryChunks {
public:
    /// Merges the scenery again if it, the direction of the view, or the light has changed.
    void Update(const View& view, int layer, const Lighting& lighting, float shadowTexel);
    void DrawSolid(const View& view, DrawStats& stats) const;
    void DrawTranslucent(DrawStats& stats) const;

private:
    struct Source {
        int version = -1;
        int layer = 0;
        glm::mat3 axes{1};
        Lighting lighting;
        float shadowTexel = 0;

        bool operator==(const Source&) const = default;
    };

    struct Chunk {
        /// Along the view's axes, from the world's origin.
        Rect bounds;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };

    std::vector<WorldVertex> SortIntoChunks(const std::vector<WorldVertex>& vertices);

    Source _source;
    Gl::VertexBuffer _buffer = WorldVertex::MakeBuffer();
    std::vector<Chunk> _chunks;
    Chunk _translucent;
};
