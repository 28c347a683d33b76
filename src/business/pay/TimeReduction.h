#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Callback.h"
#include "world/building/TimeReduceType.h"

class BaseRealTimeTask;

/// Shortens a star research or a development, for a video or for diamonds.
namespace TimeReduction {

struct Terms {
    /// Seconds that the whole task takes.
    float costTime = 0;
    /// What the video that is offered at the start takes off that.
    float firstVideoPercent = 0;
    std::string_view videoReason;
};

/// The diamonds that end a wait at once.
float GetFinishPrice(int64_t secondsLeft);

/// Once the video is watched or the diamonds are paid, and if the task still runs, moves its end, hands the seconds
/// gained to `onShortened`, which brings the record into line, and asks for a save.
void Sell(TimeReduceType type, const std::shared_ptr<BaseRealTimeTask>& task, const Terms& terms,
          const Callback<double>& onShortened);

}  // namespace TimeReduction
