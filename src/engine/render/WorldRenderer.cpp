/*
 * Draws the world as a camera sees it into the framebuffer that is bound. `Prepare` comes first in
 * a frame, as it poses the animations and updates the shadow map that all the cameras share.
 * `Draw` then goes from the solid scenery to the other solid meshes, the floor shadows and the
 * translucent triangles. Only the solids write depth, so they hide what comes later, while the
 * later triangles never hide each other.
 */
#include "engine/render/WorldRenderer.h"

#include <GLES3/gl3.h>

#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Node.h"

namespace {

// The colours can be flat because the corners of a solid face, or of a floor shadow, all carry the
// same pair. The shadow point goes from the range -1 to 1 to the 0 to 1 of a texture.
constexpr std::string_view kSolidVertexShader = R"(
uniform mat4 toClip;
uniform mat4 toShadowClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 shadowProbe;
layout(location = 2) in vec4 shadedColor;
layout(location = 3) in vec4 sunlitColor;
out vec3 shadowPoint;
flat out vec3 shaded;
flat out vec3 sunlit;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    shadowPoint = (toShadowClip * vec4(shadowProbe, 1.0)).xyz * 0.5 + 0.5;
    shaded = shadedColor.rgb;
    sunlit = sunlitColor.rgb;
})";

// The lookup compares depths and yields 0 in shadow and 1 in sunlight, or something between at a
// filtered edge.
constexpr std::string_view kSolidFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
in vec3 shadowPoint;
flat in vec3 shaded;
flat in vec3 sunlit;
out vec4 pixel;
void main() { pixel = vec4(mix(shaded, sunlit, textureLod(shadowMap, shadowPoint, 0.0)), 1.0); })";

// Reads the sunlit colour alone, so translucent triangles take no shadows. It is interpolated,
// unlike the solid one, which is what makes a faded corner run out smoothly.
constexpr std::string_view kTranslucentVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 3) in vec4 sunlitColor;
out vec4 color;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    color = sunlitColor;
})";

constexpr std::string_view kTranslucentFragmentShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

/// Makes the viewport reach far beyond the target, and returns the matrix that keeps the picture the same. Few
/// triangles then cross its edge, and a software renderer is slow with every batch in which it must clip one.
Mat4 WidenViewport(View view) {
    glm::ivec4 viewport;
    glm::ivec2 limit;
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, &limit.x);
    const glm::ivec2 size(viewport.z, viewport.w);
    // At most one target's size on each side, and none where the limit leaves no room. With a
    // width of 800 and a limit of 4096 the margin is 800, so the viewport is 2400 wide and the
    // view's half width triples.
    const glm::ivec2 margin = glm::clamp((limit - size) / 2, glm::ivec2(0), size);
    // The next call widens whatever viewport it finds, so binding a target has to set its own size
    // again.
    glViewport(-margin.x, -margin.y, size.x + 2 * margin.x, size.y + 2 * margin.y);
    view.halfSize *= Vec2(size + 2 * margin) / Vec2(size);
    return view.ToClip();
}

void Stream(const std::vector<WorldVertex>& vertices, Gl::VertexBuffer& buffer, DrawStats& stats) {
    if (vertices.empty()) return;
    buffer.Upload(vertices.data(), vertices.size());
    buffer.Draw(0, vertices.size(), stats);
}

}  // namespace

WorldRenderer::WorldRenderer()
    : _solidShader(kSolidVertexShader, kSolidFragmentShader),
      _translucentShader(kTranslucentVertexShader, kTranslucentFragmentShader) {}

void WorldRenderer::Prepare(DrawStats& stats) {
    for (const Camera* camera : RenderList::Current().cameras) {
        const View view = camera->GetView();
        // The test knows places but not layers, so a sphere in view of a camera passes whichever
        // layer it is on.
        Animation::PoseVisible([&view](Vec3 center, float radius) { return view.Sees({center, radius}); });
    }
    // Comes after the posing, so that casters are looked at where this frame puts them.
    _shadows.Update(_lighting.toSun, stats);
}

void WorldRenderer::Draw(const Camera& camera, DrawStats& stats) {
    const View view = camera.GetView();
    // Kept by layer and not by camera. Cameras on one layer that look in different directions
    // would make it merge the scenery again at each draw.
    SceneryChunks& scenery = _scenery[camera.layer];
    scenery.Update(view, camera.layer, _lighting, _shadows.GetTexelSize());

    const Mat4 toClip = WidenViewport(view);
    glEnable(GL_DEPTH_TEST);
    _shadows.GetTexture().Bind();
    _solidShader.Use();
    _solidShader.Set("toClip", toClip);
    _solidShader.Set("toShadowClip", _shadows.GetToClip());
    // Takes the camera's own view, not the widened one, so chunks outside the picture are still
    // left out.
    scenery.DrawSolid(view, stats);
    // The scenery is filled in on other threads while this one gathers the rest.
    glFlush();
    GatherMovingThings(view, camera.layer);
    Stream(_batch.solid, _solid, stats);

    // The depth test stays on, so what lies behind a solid remains hidden.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The stencil lets each sample darken once, however many triangles fall on it.
    glEnable(GL_STENCIL_TEST);
    // Passes where the stencil is not yet 1 and then sets it to 1. Without this, two triangles
    // with a factor of 0.4 would darken a sample to 0.16.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Multiplies what is there by the colour drawn: 200 times 0.4 leaves 80. The solid shader is
    // still in use, with its shadow lookup.
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    Stream(_batch.floorShadows, _floorShadows, stats);
    glDisable(GL_STENCIL_TEST);

    // The usual blending for premultiplied colours. The source is not multiplied by its alpha
    // again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _translucentShader.Use();
    _translucentShader.Set("toClip", toClip);
    // Nothing is sorted by depth here, so overlapping triangles blend in the order in which they
    // were gathered.
    scenery.DrawTranslucent(stats);
    Stream(_batch.translucent, _translucent, stats);

    glDisable(GL_BLEND);
    // Clearing the depth buffer obeys this mask too, so the next surface could not be cleared if
    // it stayed off.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void WorldRenderer::GatherMovingThings(const View& view, int layer) {
    const RenderList& list = RenderList::Current();
    _batch.Begin(view, _lighting, _shadows.GetTexelSize());
    for (const Mesh* mesh : list.meshes) {
        if (mesh->GetLayer() != layer) continue;
        const Geometry& geometry = mesh->GetGeometry();
        const Mat4& world = mesh->GetNode().GetWorldMatrix();
        const Sphere bounds = geometry.GetBounds(world);
        if (view.Sees(bounds)) {
            // A still mesh takes its shadows along when it is shaken.
            const Mat4& castAt = ShadowMap::GetCastPose(*mesh);
            const bool displaced = mesh->GetKind() == Mesh::Kind::Still && castAt != world;
            // Only layer 0 casts into the shadow map, so the other layers must not ask it.
            _batch.Add(geometry, mesh->GetInks(), world,
                       {.castAt = displaced ? &castAt : nullptr,
                        .takesShadows = layer == 0 && mesh->GetKind() != Mesh::Kind::Spinning});
        }
        // Tested apart from the mesh, whose shadow can be in view while it is not.
        if (const std::optional<float> floor = mesh->GetFloor()) {
            const Vec3 slope = _lighting.toSun / _lighting.toSun.y;
            // The centre slides along the sun's ray to the floor, and the radius grows as the sun
            // sinks. With a sun at (0.6, 0.8, 0), a centre 4 above the floor lands 3 to the side,
            // and a radius of 1 becomes 1.25.
            if (view.Sees({bounds.center - slope * (bounds.center.y - *floor), bounds.radius / _lighting.toSun.y})) {
                _batch.AddFloorShadow(geometry, mesh->GetInks(), world, *floor);
            }
        }
    }
    for (const ParticleSystem* particles : list.particleSystems) {
        if (particles->GetLayer() == layer) particles->AddTo(_batch);
    }
}
