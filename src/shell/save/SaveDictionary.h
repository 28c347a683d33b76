#pragma once

#include <string>

#include "framework/collections/OrderedMap.h"

/// The whole save: the name of each record, and its JSON text. See docs/save-format.md.
using SaveDictionary = OrderedMap<std::string, std::string>;

inline constexpr const char* SCENE_SAVE_KEY = "Scene";
inline constexpr const char* PLAYER_SAVE_KEY = "Player";
inline constexpr const char* ACHIEVEMENT_SAVE_KEY = "Achievement";
inline constexpr const char* FEVER_SAVE_KEY = "Fever";
