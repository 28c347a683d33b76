#include "engine/render/SceneryChunks.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Mesh.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Node.h"

namespace {

/// In world units across the view. The visible chunks of a row take one draw call, so they are narrow and tall.
constexpr Vec2 kChunkSize(8, 20);
/// The row of the triangles that are larger than a chunk. They are mostly ground, which is best drawn last.
constexpr int kLastRow = std::numeric_limits<int>::max();
/// So few vertices out of view cost less than another draw call.
constexpr size_t kCheapGap = 300;

struct Placed {
    int row;
    int column;
    float height;
    size_t firstVertex;
    Rect bounds;
};

Placed Place(const std::vector<WorldVertex>& vertices, size_t first, const glm::mat3& axes) {
    const Vec3 a = vertices[first].position * axes;
    const Vec3 b = vertices[first + 1].position * axes;
    const Vec3 c = vertices[first + 2].position * axes;
    const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    const bool isLarge = std::max(bounds.Size().x, bounds.Size().y) > kChunkSize.y;
    const glm::ivec2 cell = isLarge ? glm::ivec2(0, kLastRow) : glm::ivec2(glm::floor(bounds.Center() / kChunkSize));
    return {cell.y, cell.x, vertices[first].position.y, first, bounds};
}

}  // namespace

void SceneryChunks::Update(const View& view, int layer, const Lighting& lighting, float shadowTexel) {
    const RenderList& list = RenderList::Current();
    const Source source{list.sceneryVersion, layer, view.axes, lighting, shadowTexel};
    if (std::exchange(_source, source) == source) return;

    TriangleBatch batch;
    batch.Begin(view, lighting, shadowTexel);
    for (const Mesh* mesh : list.scenery) {
        if (mesh->GetLayer() != layer) continue;
        batch.Add(mesh->GetGeometry(), mesh->GetInks(), mesh->GetNode().GetWorldMatrix(),
                  {.takesShadows = layer == 0, .keepsUnseen = true});
    }
    std::vector<WorldVertex> vertices = SortIntoChunks(batch.solid);
    _translucent = {{}, vertices.size(), batch.translucent.size()};
    vertices.insert(vertices.end(), batch.translucent.begin(), batch.translucent.end());
    _buffer.Upload(vertices.data(), vertices.size());
}

std::vector<WorldVertex> SceneryChunks::SortIntoChunks(const std::vector<WorldVertex>& vertices) {
    std::vector<Placed> triangles;
    for (size_t i = 0; i < vertices.size(); i += 3) triangles.push_back(Place(vertices, i, _source.axes));
    // From the top down within a chunk, so that what is covered fails the depth test before it is shaded.
    std::ranges::stable_sort(triangles, {},
                             [](const Placed& each) { return std::tuple(each.row, each.column, -each.height); });

    std::vector<WorldVertex> sorted;
    sorted.reserve(vertices.size());
    _chunks.clear();
    const Placed* previous = nullptr;
    for (const Placed& triangle : triangles) {
        if (!previous || previous->row != triangle.row || previous->column != triangle.column) {
            _chunks.push_back({triangle.bounds, sorted.size()});
        }
        Chunk& chunk = _chunks.back();
        chunk.bounds = {glm::min(chunk.bounds.min, triangle.bounds.min),
                        glm::max(chunk.bounds.max, triangle.bounds.max)};
        chunk.vertexCount += 3;
        for (size_t i = 0; i < 3; ++i) sorted.push_back(vertices[triangle.firstVertex + i]);
        previous = &triangle;
    }
    return sorted;
}

void SceneryChunks::DrawSolid(const View& view, DrawStats& stats) const {
    const Vec2 center = view.eye * view.axes;
    const Rect seen{center - view.halfSize, center + view.halfSize};
    size_t first = 0;
    size_t end = 0;
    for (const Chunk& chunk : _chunks) {
        if (chunk.bounds.Intersection(seen).IsEmpty()) continue;
        if (chunk.firstVertex > end + kCheapGap) {
            _buffer.Draw(first, end - first, stats);
            first = chunk.firstVertex;
        }
        end = chunk.firstVertex + chunk.vertexCount;
    }
    _buffer.Draw(first, end - first, stats);
}

void SceneryChunks::DrawTranslucent(DrawStats& stats) const {
    _buffer.Draw(_translucent.firstVertex, _translucent.vertexCount, stats);
}
