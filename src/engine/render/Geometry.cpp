/*
 * Settles the colours of shared shapes for one look, and carries their bounds and normals into the
 * world.
 */
#include "engine/render/Geometry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

void Geometry::MixInks(const MeshRenderer* look, std::vector<Ink>& inks) const {
    // Tier 1 and no slots, so without a material only fixed colours that show in tier 1 get an
    // ink.
    static const Material::Variant kNoMaterial;
    const Material* material = look ? look->GetMaterial() : nullptr;
    const Material::Variant& variant = material ? material->GetVariant(look->GetTextureOffset()) : kNoMaterial;

    inks.assign(paints.size(), {Color().WithAlpha(0)});
    for (size_t i = 0; i < paints.size(); ++i) {
        const Paint& paint = paints[i];
        if (variant.tier < paint.minTier || variant.tier > paint.maxTier) continue;
        if (paint.slot.empty()) {
            inks[i] = {paint.high, paint.glows};
        } else if (const auto slot = variant.slots.find(paint.slot); slot != variant.slots.end()) {
            // The slot's colour picks a point between low and high, channel by channel: 0.25
            // between 0.2 and 0.6 gives 0.3.
            const Vec4 mixed = glm::mix(paint.low.ToVec4(), paint.high.ToVec4(), slot->second.color.ToVec4());
            inks[i] = {Color::FromVec4(mixed), paint.glows || slot->second.glows};
        } else {
            Log::Error("{}: the material has no colour for @{}", place, paint.slot);
        }
    }
}

Sphere Geometry::GetBounds(const Mat4& world) const {
    const auto squared = [&](int axis) { return glm::dot(world[axis], world[axis]); };
    // The longest axis counts: scales of 1, 2 and 3 triple the radius.
    const float scale = std::sqrt(std::max({squared(0), squared(1), squared(2)}));
    return {world * Vec4(bounds.center, 1), bounds.radius * scale};
}

glm::mat3 GetNormalMatrix(const glm::mat3& world) {
    const glm::mat3 cofactors(glm::cross(world[1], world[2]), glm::cross(world[2], world[0]),
                              glm::cross(world[0], world[1]));
    // Cofactors are the inverse transpose times the determinant. In a mirroring world that is
    // negative, and without the change of sign the normals would point to the wrong side.
    return glm::dot(world[0], cofactors[0]) < 0 ? -cofactors : cofactors;
}
