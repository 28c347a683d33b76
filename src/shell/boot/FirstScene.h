#pragma once

/// The scene that holds `GameInit`, from which everything else starts.
inline constexpr const char* kFirstScene = "Scene/start/start";
