#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/anim/Tween.h"

class Node;

/// Makes tweens and runs them, after the updates and in the order in which they were made. Durations are seconds.
class Tweens {
public:
    /// Makes room in the pool, which still grows when it has to.
    static void SetCapacity(size_t tweens, size_t sequences);
    /// Stops the tweens of that target, and the sequences that hold one, without completing them.
    static void Kill(const Object& target);
    static bool IsTweening(const Object& target);

    static Tween& Move(Node& node, Vec3 world, float duration);
    static Tween& MoveY(Node& node, float worldY, float duration);
    static Tween& LocalMove(Node& node, Vec3 local, float duration);
    static Tween& Scale(Node& node, Vec3 scale, float duration);
    static Tween& LookAt(Node& node, Vec3 world, float duration);
    /// From where the node is through points of the world, in straight lines. Even paced, unless given an easing.
    static Tween& Path(Node& node, std::span<const Vec3> points, float duration);
    /// Swells by `punch` and springs back, `vibrato` swings a second. `elasticity` is how far it swings the other way.
    static Tween& PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity);
    /// Rocks by up to `strength` degrees, less and less. `randomness` is how far, in degrees, a swing may stray from
    /// going straight back.
    static Tween& ShakeRotation(Node& node, float duration, float strength, int vibrato, float randomness);
    /// `set` may capture `target`: it is never called once that is gone.
    static Tween& Value(Object& target, float from, float to, float duration, std::function<void(float)> set);
    static Tween& Delay(Object& target, float duration, Callback<> then);
    static Tween& Sequence(Object& target);
    /// How many have been made since the launch.
    static size_t GetMadeCount();

private:
    friend class Application;
    friend class Tween;

    static Tween& Make(Object& target, float duration, std::function<void(Tween&, float)> apply);
    /// Tweens a vector of a node from what `Get` reads when it begins.
    template <auto Get, auto Set>
    static Tween& Glide(Node& node, Vec3 to, float duration);
    static void FollowPath(Tween& tween, Node& node, float progress);
    /// Takes a tween out of the running list, for a sequence.
    static std::unique_ptr<Tween> Release(Tween& tween);
    void Run(float delta);

    /// May hold nulls between runs.
    std::vector<std::unique_ptr<Tween>> _running;
    std::vector<std::unique_ptr<Tween>> _pool;
    size_t _madeCount = 0;
};
