#pragma once

#include "framework/clock/TimeUtil.h"
#include "shell/config/Translate.h"

/// A wait, as the player reads it: "01:02:03", or whole days in the current language.
inline std::string FormatCountdown(int64_t seconds) {
    return TimeUtil::FormatCountdownString(seconds, Tr("天"));
}
