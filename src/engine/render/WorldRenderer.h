#pragma once

#include "engine/render/Gl.h"

class Camera;

class WorldRenderer {
public:
    void Prepare(DrawStats&) {}
    void Draw(const Camera&, DrawStats&) {}
};
