#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

template class ComponentType<MeshRenderer>;

void MeshRenderer::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) RepaintMeshes();
}

void MeshRenderer::SetMaterial(const Material* material) {
    if (std::exchange(_material, material) != material) RepaintMeshes();
}

void MeshRenderer::SetTextureOffset(Vec2 offset) {
    if (std::exchange(_textureOffset, offset) != offset) RepaintMeshes();
}

void MeshRenderer::Bind(Fields& fields) {
    BIND_FIELDS(fields, _material, _textureOffset, _layer);
}

void MeshRenderer::RepaintMeshes() {
    GetNode().Walk([](const Node& node) {
        if (auto* mesh = node.FindComponent<Mesh>(); mesh && mesh->IsRunning()) mesh->Repaint();
        return true;
    });
}
