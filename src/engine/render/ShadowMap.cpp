#include "engine/render/ShadowMap.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kSize = 2560;
/// The map's reach grows in steps of this many world units, so that a new caster seldom changes the others' shadows.
constexpr float kFitStep = 8;
/// In world units. A small scene gets no finer ones, which would only make the edges hard.
constexpr float kFinestTexel = 0.06f;
/// What lies no higher is ground, which has nothing below it to shade.
constexpr float kGroundHeight = 0.3f;

/// Longer than a pause within a bounce.
constexpr int kFramesToSettle = 12;

constexpr std::string_view kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
void main() { gl_Position = toClip * vec4(position, 1.0); })";

constexpr std::string_view kFragmentShader = "void main() {}";

/// Allows for the rounding that a tween leaves behind.
bool IsNear(const Mat4& a, const Mat4& b) {
    const Mat4 gap = a - b;
    return glm::length(gap[0]) + glm::length(gap[1]) + glm::length(gap[2]) + glm::length(gap[3]) < 0.01f;
}

}  // namespace

ShadowMap::ShadowMap()
    : _texture({kSize, kSize}, Gl::Texture::Format::Depth),
      _framebuffer(_texture, Gl::Texture::Format::Depth),
      _shader(kVertexShader, kFragmentShader) {}

void ShadowMap::Update(Vec3 toSun, DrawStats& stats) {
    const RenderList& list = RenderList::Current();
    if (!HasCasterSettledElsewhere() && _casterVersion == list.casterVersion && _toSun == toSun) return;
    _casterVersion = list.casterVersion;
    _toSun = toSun;

    std::vector<Vec3> corners;
    for (Mesh* mesh : list.scenery) AddCaster(*mesh, toSun, corners);
    for (Mesh* mesh : list.meshes) AddCaster(*mesh, toSun, corners);
    FitAround(corners);

    Gl::VertexBuffer buffer(sizeof(Vec3), {{3, Gl::VertexBuffer::Type::Float, 0}});
    buffer.Upload(corners.data(), corners.size());
    _framebuffer.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    _shader.Use();
    _shader.Set("toClip", _toClip);
    buffer.Draw(0, corners.size(), stats);
    glDisable(GL_DEPTH_TEST);
}

const Mat4& ShadowMap::GetCastPose(const Mesh& mesh) {
    return mesh._castAt;
}

bool ShadowMap::HasCasterSettledElsewhere() {
    // When frames were left out there is no telling what is at rest, and no hurry either.
    const bool skipped = std::exchange(_lastFrame, Time::FrameCount()) + 1 < Time::FrameCount();
    bool settled = false;
    for (Mesh* mesh : RenderList::Current().meshes) {
        if (mesh->GetKind() != Mesh::Kind::Still) continue;
        const Mat4& world = mesh->GetNode().GetWorldMatrix();
        mesh->_framesAtRest = std::exchange(mesh->_lastSeenAt, world) == world ? mesh->_framesAtRest + 1 : 0;
        settled |= (skipped || mesh->_framesAtRest >= kFramesToSettle) && !IsNear(world, mesh->_castAt);
    }
    return settled;
}

void ShadowMap::AddCaster(Mesh& mesh, Vec3 toSun, std::vector<Vec3>& corners) {
    const Mat4& world = mesh._castAt = mesh.GetNode().GetWorldMatrix();
    if (mesh.GetKind() == Mesh::Kind::Moving || mesh.GetLayer() != 0) return;
    const Vec3 localSun = toSun * GetNormalMatrix(world);
    for (const Face& face : mesh.GetGeometry().faces) {
        if (glm::dot(face.normal, localSun) <= 0 || face.fadedCorners != 0) continue;
        if (mesh.GetInks()[face.paint].color.a < 1) continue;
        std::array<Vec3, 3> placed = face.corners;
        for (Vec3& corner : placed) corner = world * Vec4(corner, 1);
        if (std::max({placed[0].y, placed[1].y, placed[2].y}) > kGroundHeight) {
            corners.insert(corners.end(), placed.begin(), placed.end());
        }
    }
}

void ShadowMap::FitAround(const std::vector<Vec3>& corners) {
    // The map lies on the ground, square with the park, and so spends no texels on empty corners. Depth is the
    // negated height.
    const Vec3 slope = _toSun / _toSun.y;
    const glm::mat3 toGround({1, 0, 0}, {-slope.x, -slope.z, -1}, {0, 1, 0});
    Vec3 low(0);
    Vec3 high(0);
    for (const Vec3& corner : corners) {
        const Vec3 local = toGround * corner;
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    // The spare unit keeps the border clear, and with it all that lies outside the map.
    low = glm::floor((low - 1.0f) / kFitStep) * kFitStep;
    high = glm::ceil((high + 1.0f) / kFitStep) * kFitStep;
    const Vec3 half = glm::max((high - low) * 0.5f, kFinestTexel * kSize / 2);
    _toClip = Pose{.position = -(low + high) * 0.5f / half, .scale = 1.0f / half}.ToMatrix() * Mat4(toGround);
    _texelSize = std::max(half.x, half.y) * 2 / kSize;
}
