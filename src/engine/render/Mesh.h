#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"

/// Shapes drawn at its node, in the colours of the nearest `MeshRenderer`. See docs/models.md.
class Mesh final : public Component {
public:
    /// How the mesh moves, which decides how it is batched and shadowed.
    enum class Kind {
        /// Freely. It casts nothing into the shadow map, which is kept from frame to frame.
        Moving,
        /// Within an outline that stays, like a wheel. It casts the shadow of one pose and takes none.
        Spinning,
        /// Only for a moment. Its shadows follow when it comes to rest somewhere else.
        Still,
        /// Never. It is merged with the other scenery.
        Scenery,
    };

    const Geometry& GetGeometry() const { return *_geometry; }
    const std::vector<Ink>& GetInks() const { return _inks; }
    Kind GetKind() const { return _kind; }
    int GetLayer() const { return _layer; }
    /// The height in the world of the level floor on which a moving mesh drops a shadow.
    std::optional<float> GetFloor() const { return _floor; }

protected:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MeshRenderer;
    friend class ShadowMap;

    void Repaint();
    void NoteChange() const;
    std::vector<Mesh*>& GetList() const;

    std::shared_ptr<const Geometry> _geometry;
    std::vector<Ink> _inks;
    Kind _kind = Kind::Moving;
    int _layer = 0;
    std::optional<float> _floor;
    size_t _listIndex = 0;
    /// Where the shadow map has the mesh, and where it was in the frame before.
    Mat4 _castAt{1};
    Mat4 _lastSeenAt{1};
    int64_t _framesAtRest = 0;
};
