#pragma once

#include <deque>
#include <string>

/// The last things that the monkey did. Should the process crash, be stopped by a sanitizer or be told to end while a
/// trail lives, the trail goes to standard error first. There is one at a time.
class Trail {
public:
    /// `repeat` is the command that plays the same run again.
    explicit Trail(std::string repeat);
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;
    ~Trail();

    /// Call it before doing the thing, which may be the last.
    void Add(std::string action);

    const std::string& GetRepeat() const { return _repeat; }
    /// The oldest first.
    const std::deque<std::string>& GetActions() const { return _actions; }

private:
    std::string _repeat;
    std::deque<std::string> _actions;
};
