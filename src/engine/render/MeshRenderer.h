#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Material;

/// How the meshes on its node and below look, down to the next `MeshRenderer`. A model has one, on its root.
class MeshRenderer final : public Component {
public:
    /// The cameras of this layer draw the meshes and particles.
    int GetLayer() const { return _layer; }
    void SetLayer(int layer);
    /// May be null.
    const Material* GetMaterial() const { return _material; }
    void SetMaterial(const Material* material);
    /// Picks one of the material's variants.
    Vec2 GetTextureOffset() const { return _textureOffset; }
    void SetTextureOffset(Vec2 offset);

protected:
    void Bind(Fields& fields) override;

private:
    void RepaintAll();

    const Material* _material = nullptr;
    Vec2 _textureOffset{0};
    int _layer = 0;
};
