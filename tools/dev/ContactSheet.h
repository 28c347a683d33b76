#pragma once

#include <span>

#include "engine/render/Renderer.h"

/// Pictures of one size in rows, left to right.
Picture MakeContactSheet(std::span<const Picture> pictures, int columns);
