#pragma once

#include <vector>

#include "engine/Application.h"
#include "engine/core/Object.h"

class Camera;
class Mesh;
class ParticleSystem;

/// The running components that have a part in the picture. They sign in and out themselves.
struct RenderList : Object {
    static RenderList& Current() { return AppLocal<RenderList>(); }

    std::vector<Camera*> cameras;
    std::vector<Mesh*> scenery;
    /// All but the scenery.
    std::vector<Mesh*> meshes;
    std::vector<ParticleSystem*> particleSystems;
    /// These count changes, so that a renderer can tell when what it keeps is out of date.
    int sceneryVersion = 0;
    int casterVersion = 0;
};
