/*
 * Keeps the enabled lights in the current RenderList, where the one enabled last decides the
 * lighting and the defaults serve when there is none.
 */
#include "engine/render/Light.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderList.h"

template class ComponentType<Light>;

Lighting Light::GetCurrent() {
    const auto& lights = RenderList::Current().lights;
    return lights.empty() ? Lighting() : lights.back()->_lighting;
}

void Light::Bind(Fields& fields) {
    // These names refer to the members of _lighting themselves, in the order of their declaration.
    auto& [toSun, sun, sky, ground] = _lighting;
    BIND_FIELDS(fields, toSun, sun, sky, ground);
    // This also catches a zero vector, which has no direction to normalise.
    if (toSun.y <= 0) fields.GetElement().Fail("toSun must point upward");
    toSun = glm::normalize(toSun);
}

void Light::OnEnable() {
    RenderList::Current().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderList::Current().lights, this);
}
