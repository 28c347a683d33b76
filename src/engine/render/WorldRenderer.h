#pragma once

#include <map>

#include "engine/render/SceneryChunks.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/TriangleBatch.h"

class Camera;

/// Draws the meshes and particles of one application.
class WorldRenderer {
public:
    WorldRenderer();

    /// Once a frame, before any camera draws: poses what they see, and brings the shadows up to date.
    void Prepare(DrawStats& stats);
    /// Into the bound framebuffer, whose depth and stencil are clear.
    void Draw(const Camera& camera, DrawStats& stats);

private:
    void GatherMovingThings(const View& view, int layer);

    const Lighting _lighting;
    ShadowMap _shadows;
    /// By layer.
    std::map<int, SceneryChunks> _scenery;
    TriangleBatch _batch;
    Gl::VertexBuffer _solid = WorldVertex::MakeBuffer();
    Gl::VertexBuffer _floorShadows = WorldVertex::MakeBuffer();
    Gl::VertexBuffer _translucent = WorldVertex::MakeBuffer();
    Gl::Shader _solidShader;
    Gl::Shader _translucentShader;
};
