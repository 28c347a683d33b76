#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

enum class LoopType { Restart, Yoyo };

/// A change over time, made by `Tweens`. It runs from the frame in which it is made, takes its start values when it
/// begins, and dies with its target. To stop it later, keep a `Ref<Tween>`, which empties when it is over.
class Tween : public Object {
public:
    /// The default is `Ease::OutQuad`.
    Tween& SetEase(Ease ease);
    /// A negative count loops for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(Callback<> callback);
    /// On a path: gets the index of the point headed for, at the start and whenever a point is passed.
    Tween& OnWaypoint(Callback<int> callback);
    /// On a path: turns the node towards the point that it heads for.
    Tween& FaceForward();

    // A sequence takes over tweens that were just made.

    Tween& Append(Tween& step) { return Insert(_duration, step); }
    Tween& Insert(float seconds, Tween& step);

    /// Of one loop.
    float GetDuration() const { return _duration; }
    /// Stops it where it is, without completing it.
    void Kill();

private:
    friend class Tweens;

    /// Brings it to `time` seconds after it was made. True once it is over.
    bool Seek(float time);
    void SeekSteps(float progress);
    void Rewind();
    bool Involves(const Object& target) const;
    /// Makes it as new, but keeps the memory of its lists.
    void Reset();

    Ref<Object> _target;
    /// Gets the eased progress. On the first call, `_begun` is still false.
    std::function<void(Tween&, float)> _apply;
    Callback<> _onComplete;
    Callback<int> _onWaypoint;
    std::vector<std::unique_ptr<Tween>> _steps;
    std::vector<Vec3> _points;
    /// How far along the path each point lies.
    std::vector<float> _distances;
    Vec3 _from{0};
    Vec3 _to{0};
    size_t _heading = 0;
    float _duration = 0;
    float _delay = 0;
    float _age = 0;
    int _loops = 1;
    int _loop = 0;
    Ease _ease = Ease::OutQuad;
    LoopType _loopType = LoopType::Restart;
    bool _facesForward = false;
    bool _begun = false;
    bool _over = false;
    bool _killed = false;
};
