#pragma once

#include <vector>

#include "engine/render/Gl.h"

class Mesh;

/// The depth of all that casts a shadow, as the sun sees it. It covers the whole world and is kept from frame to
/// frame, until a caster comes, goes or settles in another place.
class ShadowMap {
public:
    ShadowMap();

    /// Leaves another framebuffer bound.
    void Update(Vec3 toSun, DrawStats& stats);

    const Gl::Texture& GetTexture() const { return _texture; }
    /// From the world to the cube from -1 to 1.
    const Mat4& GetToClip() const { return _toClip; }
    /// In world units.
    float GetTexelSize() const { return _texelSize; }
    /// Where the map has a caster.
    static const Mat4& GetCastPose(const Mesh& mesh);

private:
    bool HasCasterSettledElsewhere();
    static void AddCaster(Mesh& mesh, Vec3 toSun, std::vector<Vec3>& corners);
    void FitAround(const std::vector<Vec3>& corners);

    Gl::Texture _texture;
    Gl::Framebuffer _framebuffer;
    Gl::Shader _shader;
    Mat4 _toClip{1};
    float _texelSize = 0;
    Vec3 _toSun{0};
    int _casterVersion = -1;
    int64_t _lastFrame = 0;
};
