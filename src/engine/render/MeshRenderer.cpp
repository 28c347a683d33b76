/*
 * Holds the look that meshes and particles take on, and has them mix their inks again when it
 * really changes.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"

template class ComponentType<MeshRenderer>;

void MeshRenderer::SetLayer(int layer) {
    // The new value is stored before the repaint, since Repaint reads it back through the getters.
    if (std::exchange(_layer, layer) != layer) RepaintAll();
}

void MeshRenderer::SetMaterial(const Material* material) {
    if (std::exchange(_material, material) != material) RepaintAll();
}

void MeshRenderer::SetTextureOffset(Vec2 offset) {
    if (std::exchange(_textureOffset, offset) != offset) RepaintAll();
}

void MeshRenderer::Bind(Fields& fields) {
    BIND_FIELDS(fields, _material, _textureOffset, _layer);
}

void MeshRenderer::RepaintAll() {
    GetNode().Walk([](const Node& node) {
        // A mesh that is not running can be passed over, because it repaints when it is enabled.
        // Meshes under a nested MeshRenderer look up their own nearest one, so they keep their
        // look.
        if (auto* mesh = node.FindComponent<Mesh>(); mesh && mesh->IsRunning()) mesh->Repaint();
        if (auto* particles = node.FindComponent<ParticleSystem>()) particles->Repaint();
        return true;
    });
}
