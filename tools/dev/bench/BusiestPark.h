#pragma once

#include "dev/Driver.h"

/// The load of every figure: the shipped park, fully built, in a double fever that never ends, with a crowd that is
/// held at one size.
class BusiestPark : public Driver {
public:
    static constexpr size_t kUsualCrowd = 200;

    /// Its frames run until the crowd has spread over all the stages of a visit.
    explicit BusiestPark(RunOptions runOptions, size_t crowd = kUsualCrowd);

    /// Goes from the start page into the fully built park.
    static void Enter(Driver& game);

    size_t CountVisitors() const;
    /// Opens each of the main windows by touch, calls `whileOpen`, and closes it.
    void VisitWindows(const std::function<void()>& whileOpen);

    /// Called after each frame with the milliseconds that its logic took.
    std::function<void(double)> measure;

private:
    void KeepBusy();

    size_t _crowd;
};
