/*
 * Draws particles without storing any. AddTo works out from the clock which numbers are alive, and
 * AddParticle rebuilds each from a random generator seeded with its number, so a particle looks
 * the same whenever it is asked for. Restart sets the three values that a run depends on: the
 * seed, the start and how long it emits. Settings are only read after Bind, while the inks come
 * from Repaint.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include <numbers>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/TriangleBatch.h"
#include "engine/render/shapes/Shapes.h"

template class ComponentType<ParticleSystem>;

namespace {

// Counts the starts of all particle systems, so that each gets a seed of its own.
struct ParticleSeeds {
    uint64_t last = 0;
};

/// The value at a fraction of a life, between keys that are spread evenly over it.
template <typename T, typename Mix>
T Sample(const std::vector<T>& keys, float fraction, Mix mix) {
    // With three keys, a fraction of 0.75 gives position 1.5, halfway between keys 1 and 2. The
    // keys must not be empty, as the size less one would wrap around; Settings refuses such lists.
    const float position = fraction * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(position);
    return mix(keys[index], keys[std::min(index + 1, keys.size() - 1)], position - static_cast<float>(index));
}

/// Spread evenly over the directions whose angle to +y is in the range `degrees`.
Vec3 PickDirection(RandomGenerator& random, Vec2 degrees) {
    // Equal slices of height hold equal areas of a sphere, so an even pick of y spreads directions
    // evenly, where an even pick of the angle would crowd them at the pole. The cosine falls as
    // the angle grows, hence degrees.y comes first.
    const float y = random.Range(std::cos(glm::radians(degrees.y)), std::cos(glm::radians(degrees.x)));
    const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    // Rounding could push this just below zero, and the root would not be a number.
    const float level = std::sqrt(std::max(0.0f, 1 - y * y));
    return {level * std::sin(angle), y, level * std::cos(angle)};
}

}  // namespace

/// A `Vec2` is a range, from which each particle picks.
struct ParticleSystem::Settings {
    explicit Settings(const Fields& fields) : geometry(BuildShapes(fields.GetElement())) {
        BIND_FIELDS(fields, autoplay, billboard, burst, rate, delay, life, speed, size, spin, area, gravity, drag,
                    colors, sizeOverLife, colorOverLife);
        const Element& element = fields.GetElement();
        // Needs the rate, so it follows the other fields. With a rate the system emits until
        // stopped; with only a burst it ends when the burst has died.
        duration = element.Get("duration", rate > 0 ? std::numeric_limits<float>::infinity() : 0.0f);
        // A single angle is the whole cone, not its rim.
        if (element.Read("cone", cone) && SplitList(*element.Find("cone"), ' ').size() == 1) cone.x = 0;
        if (geometry.faces.empty()) element.Fail("holds no shape");
        if (colors.empty() || sizeOverLife.empty() || colorOverLife.empty()) element.Fail("has an empty list");
        // AddParticle divides by the life it picks, so even the shortest must be above zero.
        if (life.x <= 0 || life.y < life.x) element.Fail("life is not a range of positive times");
        // Adds up the worst case, without drag: a life of 2, a speed of 5 and a gravity of 10 give
        // 2 * (5 + 10) = 30, plus the area and the largest size of the shape.
        reach =
            glm::length(area) + life.y * (std::abs(speed.y) + std::abs(gravity) * life.y / 2) +
            (glm::length(geometry.bounds.center) + geometry.bounds.radius) * size.y * std::ranges::max(sizeOverLife);
    }

    Geometry geometry;
    bool autoplay = true;
    bool billboard = false;
    int burst = 0;
    float rate = 0;
    float delay = 0;
    float duration = 0;
    Vec2 life{1};
    Vec2 speed{5};
    Vec2 size{1};
    Vec2 spin{0};
    Vec2 cone{0, 30};
    Vec3 area{0};
    float gravity = 0;
    float drag = 0;
    std::vector<Color> colors{Color()};
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{Color()};
    /// No particle gets further from the node.
    float reach = 0;
};

void ParticleSystem::Play() {
    GetNode().Walk([](const Node& node) {
        if (auto* system = node.FindComponent<ParticleSystem>()) system->Restart();
        return true;
    });
}

void ParticleSystem::Stop() {
    GetNode().Walk([](const Node& node) {
        if (auto* system = node.FindComponent<ParticleSystem>()) {
            // Ends the births but lets living particles finish. During the delay the elapsed time
            // is negative, so a system stopped then never starts.
            system->_emitsFor = std::min(system->_emitsFor, system->GetElapsed());
        }
        return true;
    });
}

bool ParticleSystem::IsPlaying() const {
    // The last particle may be born just as emission ends, and lives for life.y at most. This is
    // also true during the delay, which AddTo tests for separately.
    return _emitsFor >= 0 && GetElapsed() < _emitsFor + _settings->life.y;
}

void ParticleSystem::AddTo(TriangleBatch& batch) const {
    const Settings& settings = *_settings;
    const double elapsed = GetElapsed();
    if (!IsPlaying() || elapsed < 0) return;
    const Mat4& world = GetNode().GetWorldMatrix();
    if (!batch.GetView().Sees({world[3], settings.reach * glm::length(world[1])})) return;

    if (elapsed < settings.life.y) {
        // The burst takes the numbers -1, -2 and so on, so that it shares no seed with the steady
        // particles, which count from 0.
        for (int i = 0; i < settings.burst; ++i) AddParticle(batch, -1 - i, static_cast<float>(elapsed));
    }
    // Particle n is born at n / rate. At a rate of 10, a longest life of 2 and 5 seconds elapsed,
    // numbers 30 to 49 are tried, aged 2 down to 0.1. A rate of 0 leaves the loop empty, so
    // nothing is divided by it.
    const double lastBirth = std::min(elapsed, _emitsFor) * settings.rate;
    auto number = static_cast<int64_t>(std::max(0.0, elapsed - settings.life.y) * settings.rate);
    for (; static_cast<double>(number) < lastBirth; ++number) {
        AddParticle(batch, number, static_cast<float>(elapsed - static_cast<double>(number) / settings.rate));
    }
}

void ParticleSystem::Bind(Fields& fields) {
    _settings = fields.GetElement().Shared([&] { return Settings(fields); });
}

void ParticleSystem::OnEnable() {
    RenderList::Current().particleSystems.push_back(this);
    Repaint();
    if (_settings->autoplay) Restart();
}

void ParticleSystem::OnDisable() {
    std::erase(RenderList::Current().particleSystems, this);
    // Without this, a system without autoplay would carry on its old run when enabled again.
    _emitsFor = kNotPlayed;
}

void ParticleSystem::Repaint() {
    const MeshRenderer* look = GetNode().GetComponentInParent<MeshRenderer>().Get();
    _settings->geometry.MixInks(look, _inks);
    _layer = look ? look->GetLayer() : 0;
}

void ParticleSystem::Restart() {
    // Leaves 2^32 seeds between one start and the next, so that the particle numbers added to them
    // do not overlap.
    _seed = ++AppLocal<ParticleSeeds>().last << 32;
    // A delay puts the start in the future, and GetElapsed is negative until then.
    _startedAt = Time::SinceStartup() + _settings->delay;
    _emitsFor = _settings->duration;
}

double ParticleSystem::GetElapsed() const {
    return Time::SinceStartup() - _startedAt;
}

void ParticleSystem::AddParticle(TriangleBatch& batch, int64_t number, float age) const {
    const Settings& settings = *_settings;
    // The picks below must come in the same order at every call for one particle, or it would
    // change from frame to frame.
    RandomGenerator random(_seed + static_cast<uint64_t>(number));
    const auto pick = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const float fraction = age / pick(settings.life);
    // AddTo goes by the longest life, so particles that picked a shorter one are dropped here. It
    // also keeps the fraction below 1 for Sample.
    if (fraction >= 1) return;

    // Drag takes away the same share of the speed in every second.
    const float drag = settings.drag;
    // The distance flown at a starting speed of 1. With a drag of 2 and an age of 1 it is 0.43
    // instead of 1, and the fall is 0.28 of gravity instead of 0.5. No drag needs its own formula,
    // as it would divide by zero.
    const float flown = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = settings.gravity * (drag > 0 ? (age - flown) / drag : age * age / 2);
    Vec3 offset = PickDirection(random, settings.cone) * flown;
    offset *= pick(settings.speed);
    // The area is a box centred on the node: a side of 4 spreads births from -2 to 2.
    for (int axis = 0; axis < 3; ++axis) offset[axis] += settings.area[axis] * pick({-0.5f, 0.5f});

    const Mat4& world = GetNode().GetWorldMatrix();
    const float scale = glm::length(world[1]);
    // The flight turns with the node, but the fall is taken off afterwards, so it goes down in the
    // world however the node is turned.
    Pose pose{Vec3(world * Vec4(offset, 1)) - Vec3(0, fallen * scale, 0)};
    pose.scale *= scale * pick(settings.size) *
                  Sample(settings.sizeOverLife, fraction, [](float a, float b, float t) { return std::lerp(a, b, t); });
    const Vec3 axis = settings.billboard ? Vec3(0, 0, 1) : PickDirection(random, {0, 180});
    const float spin = pick(settings.spin);
    // One that spins starts at any angle.
    if (spin != 0) pose.rotation = glm::angleAxis(glm::radians(spin * age + pick({0, 360})), axis);
    // The camera's axes are applied after the spin, so a billboard turns within its own plane and
    // still faces the camera.
    if (settings.billboard) pose.rotation = glm::quat_cast(batch.GetView().axes) * pose.rotation;

    const Color own = settings.colors[random.Range(0, static_cast<int>(settings.colors.size()))];
    batch.Add(settings.geometry, _inks, pose.ToMatrix(),
              {.takesShadows = false, .tint = own * Sample(settings.colorOverLife, fraction, Lerp)});
}
