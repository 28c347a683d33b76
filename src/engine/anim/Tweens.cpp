/*
 * Makes tweens from a pool and advances them once per Run. Each factory passes Make a function
 * that writes the eased progress to its target, and stores what that function needs in the tween
 * or in the capture. Start values are read on the function's first call, while _begun is false, so
 * a delayed tween starts from the state it then finds. Run seeks the running tweens and returns
 * finished ones to the pool; Release instead moves one into a sequence, which drives it from then
 * on.
 */
#include "engine/anim/Tweens.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace {

// At least two, so that the lists built from it have a point between the zeros at both ends. A
// vibrato of 10 over 0.5 seconds gives 5.
int CountSwings(int vibrato, float duration) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

/// Swings smoothly through `points`, which are evenly spread over the progress.
Vec3 Swing(const std::vector<Vec3>& points, float progress) {
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // Keeps from + 1 inside the list at progress 1: with five points, place is 4 and from is 3, so
    // the mix ends on the last point.
    const size_t from = std::min(static_cast<size_t>(place), points.size() - 2);
    return glm::mix(points[from], points[from + 1], Evaluate(Ease::OutQuad, place - static_cast<float>(from)));
}

}  // namespace

void Tweens::SetCapacity(size_t tweens, size_t sequences) {
    Tweens& self = AppLocal<Tweens>();
    self._running.reserve(tweens + sequences);
    while (self._pool.size() < tweens + sequences) self._pool.push_back(std::make_unique<Tween>());
}

void Tweens::Kill(const Object& target) {
    for (const auto& tween : AppLocal<Tweens>()._running) {
        // Only marks them. The entries stay in the list until the next Run, so killing from within
        // a callback does not disturb its loop. Nulls are left by Release and by Run itself.
        if (tween && tween->Involves(target)) tween->Kill();
    }
}

bool Tweens::IsTweening(const Object& target) {
    return std::ranges::any_of(AppLocal<Tweens>()._running, [&](const auto& tween) {
        return tween && !tween->_killed && !tween->_over && tween->Involves(target);
    });
}

// Capturing the node by reference relies on Seek, which checks _target before it calls the
// function.
template <auto Get, auto Set>
Tween& Tweens::Glide(Node& node, Vec3 to, float duration) {
    Tween& made = Make(node, duration, [&node](Tween& tween, float progress) {
        if (!tween._begun) tween._from = (node.*Get)();
        (node.*Set)(glm::mix(tween._from, tween._to, progress));
    });
    made._to = to;
    return made;
}

Tween& Tweens::Move(Node& node, Vec3 world, float duration) {
    return Glide<&Node::GetPosition, &Node::SetPosition>(node, world, duration);
}

Tween& Tweens::LocalMove(Node& node, Vec3 local, float duration) {
    return Glide<&Node::GetLocalPosition, &Node::SetLocalPosition>(node, local, duration);
}

Tween& Tweens::Scale(Node& node, Vec3 scale, float duration) {
    return Glide<&Node::GetLocalScale, &Node::SetLocalScale>(node, scale, duration);
}

Tween& Tweens::MoveY(Node& node, float worldY, float duration) {
    return Make(node, duration, [&node, worldY](Tween& tween, float progress) {
        // Read anew on each call, so that something else can move the node along x and z
        // meanwhile.
        const Vec3 position = node.GetPosition();
        if (!tween._begun) tween._from = position;
        node.SetPosition({position.x, glm::mix(tween._from.y, worldY, progress), position.z});
    });
}

Tween& Tweens::LookAt(Node& node, Vec3 world, float duration) {
    return Make(node, duration, [&node, world, from = Quat(), to = Quat()](Tween& tween, float progress) mutable {
        if (!tween._begun) {
            from = node.GetRotation();
            // Turns the node only to read the final rotation; the slerp below overwrites it in the
            // same call.
            node.LookAt(world);
            to = node.GetRotation();
        }
        node.SetRotation(glm::slerp(from, to, progress));
    });
}

Tween& Tweens::Path(Node& node, std::span<const Vec3> points, float duration) {
    Tween& made = Make(node, duration, [&node](Tween& tween, float progress) { FollowPath(tween, node, progress); });
    // The node's own position joins them when the walk begins.
    made._points.reserve(points.size() + 1);
    made._distances.reserve(points.size() + 1);
    made._points.assign(points.begin(), points.end());
    return made.SetEase(Ease::Linear);
}

void Tweens::FollowPath(Tween& tween, Node& node, float progress) {
    std::vector<Vec3>& points = tween._points;
    std::vector<float>& distances = tween._distances;
    if (!tween._begun) {
        // The node's position becomes point 0, so the caller's first point is at index 1.
        points.insert(points.begin(), node.GetPosition());
        distances.assign(1, 0);
        for (size_t i = 1; i < points.size(); ++i) {
            distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
        }
    }
    if (points.size() < 2) return;

    const float walked = progress * distances.back();
    // Index of the point headed for. When a loop or an easing lowers the progress, it steps back
    // without calling _onWaypoint.
    size_t& next = tween._heading;
    while (next > 1 && walked < distances[next - 1]) --next;
    // With distances 0, 3 and 7, progress 0.5 has walked 3.5. On the first call next rises to 1
    // and then 2, reporting 0 and 1, the indices in the caller's list. The node then lies 0.5 / 4
    // of the way from point 1 to point 2.
    while (next + 1 < points.size() && walked >= distances[next]) {
        ++next;
        if (tween._facesForward && distances[next] > distances[next - 1]) {
            node.SetRotation(LookRotation(points[next] - points[next - 1]));
        }
        tween._onWaypoint(static_cast<int>(next - 1));
        // The callback may have killed this tween, and then the node must stay where it is.
        if (tween._killed) return;
    }
    // An easing that dips below 0 can leave next at 0, which has no point before it.
    next = std::max<size_t>(next, 1);
    const float length = distances[next] - distances[next - 1];
    node.SetPosition(
        glm::mix(points[next - 1], points[next], length > 0 ? (walked - distances[next - 1]) / length : 1));
}

Tween& Tweens::PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    Tween& made = Make(node, duration, [&node](Tween& tween, float progress) {
        if (!tween._begun) tween._from = node.GetLocalScale();
        node.SetLocalScale(tween._from + Swing(tween._points, progress));
    });
    const int swings = CountSwings(vibrato, duration);
    made._points.assign(1, Vec3(0));
    for (int i = 0; i < swings - 1; ++i) {
        // Four swings with an elasticity of 1 give the factors 0, 1, -0.75, 0.5 and 0, so the
        // scale ends where it began.
        const float left = 1 - static_cast<float>(i) / static_cast<float>(swings);
        made._points.push_back(punch * left * (i % 2 == 0 ? 1 : -elasticity));
    }
    made._points.emplace_back(0);
    // Swing eases between each pair of points itself, so the whole runs evenly.
    return made.SetEase(Ease::Linear);
}

Tween& Tweens::ShakeRotation(Node& node, float duration, float strength, int vibrato, float randomness) {
    Tween& made = Make(node, duration, [&node, rest = Quat()](Tween& tween, float progress) mutable {
        if (!tween._begun) rest = node.GetLocalRotation();
        node.SetLocalRotation(rest * FromEuler(Swing(tween._points, progress)));
    });
    struct ShakeRandom : RandomGenerator {};
    RandomGenerator& random = AppLocal<ShakeRandom>();
    const int swings = CountSwings(vibrato, duration);
    float bearing = random.Range(0.0f, 360.0f);
    made._points.assign(1, Vec3(0));
    for (int i = 0; i < swings - 1; ++i) {
        const float left = 1 - static_cast<float>(i) / static_cast<float>(swings);
        // Each swing goes to the opposite side, give or take the randomness. With none, a bearing
        // of 90 is followed by 270.
        bearing += 180 + random.Range(-randomness, randomness);
        // The vector's length is the angle of the swing. Turning it spreads that angle over the
        // axes, and Swing's result is then read as Euler angles.
        made._points.push_back(FromEuler({0, random.Range(-randomness, randomness), bearing}) *
                               Vec3(strength * left, 0, 0));
    }
    made._points.emplace_back(0);
    return made.SetEase(Ease::Linear);
}

Tween& Tweens::Value(Object& target, float from, float to, float duration, std::function<void(float)> set) {
    return Make(target, duration,
                [from, to, set = std::move(set)](Tween&, float progress) { set(glm::mix(from, to, progress)); });
}

Tween& Tweens::Delay(Object& target, float duration, Callback<> then) {
    // Seek skips an empty function, so this only waits and completes.
    return Make(target, duration, nullptr).OnComplete(std::move(then));
}

Tween& Tweens::Sequence(Object& target) {
    // The duration starts at 0 and grows with each Insert. Linear easing keeps the steps on their
    // own time.
    return Make(target, 0, [](Tween& tween, float progress) { tween.SeekSteps(progress); }).SetEase(Ease::Linear);
}

size_t Tweens::GetMadeCount() {
    return AppLocal<Tweens>()._madeCount;
}

Tween& Tweens::Make(Object& target, float duration, std::function<void(Tween&, float)> apply) {
    Tweens& self = AppLocal<Tweens>();
    ++self._madeCount;
    if (self._pool.empty()) self._pool.push_back(std::make_unique<Tween>());
    // The tween lives on the heap, so the returned reference survives growth of either list.
    Tween& tween = *self._running.emplace_back(std::move(self._pool.back()));
    self._pool.pop_back();
    tween._target = &target;
    tween._duration = duration;
    tween._apply = std::move(apply);
    return tween;
}

std::unique_ptr<Tween> Tweens::Release(Tween& tween) {
    auto& running = AppLocal<Tweens>()._running;
    // Searches from the back, where tweens that were just made are found.
    const auto place = std::ranges::find(running.rbegin(), running.rend(), &tween, &std::unique_ptr<Tween>::get);
    if (place == running.rend()) throw std::logic_error("the tween is in a sequence already");
    // Leaves a null instead of erasing, so that the indices in Run stay valid when a callback
    // builds a sequence.
    return std::move(*place);
}

void Tweens::Run(float delta) {
    // Those that callbacks make meanwhile wait for the next frame.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        // A plain pointer, because a callback that makes tweens may reallocate _running during
        // Seek.
        Tween* tween = _running[i].get();
        if (!tween) continue;
        // Stays true if Seek throws, so a tween that failed is retired once Guard returns, not
        // tried again each frame.
        bool over = true;
        Log::Guard(tween->_target ? typeid(*tween->_target) : typeid(Tween),
                   [&] { over = tween->Seek(tween->_age += delta); });
        if (!over) continue;
        tween->Reset();
        _pool.push_back(std::move(_running[i]));
    }
    // Done after the loop, since erasing earlier would shift the entries still to be visited.
    std::erase(_running, nullptr);
}
