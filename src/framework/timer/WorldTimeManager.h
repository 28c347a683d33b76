#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "framework/singleton/MonoSingleton.h"

inline namespace ZellTime {

/// Per-frame work that stands still with the world.
class ITimeFrame : public Object {
public:
    virtual void Update() = 0;
    /// True for what goes on regardless.
    virtual bool keepPlaying() const = 0;
};

/// A world clock that can be stopped. It starts stopped.
class WorldTimeManager : public MonoSingleton<WorldTimeManager> {
public:
    /// Ignores null and what is listed already.
    void Add(Ref<ITimeFrame> frame);
    void Remove(const Ref<ITimeFrame>& frame) { std::erase(_list, frame); }
    void removeAll() { _list.clear(); }

    bool isPlaying() const { return _isPlaying; }
    void SetPlaying(bool playing);

    Callback<bool> onTimeStatusChange;

protected:
    void Update() override;

private:
    std::vector<Ref<ITimeFrame>> _list;
    bool _isPlaying = false;
};

}  // namespace ZellTime
