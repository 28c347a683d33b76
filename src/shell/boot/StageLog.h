#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "framework/singleton/MonoSingleton.h"

/// Writes a line to the debug log.
class StageLog : public MonoSingleton<StageLog> {
public:
    void log(std::string_view str) const { Log::Info("{}", str); }
};
