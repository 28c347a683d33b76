#pragma once

#include <filesystem>
#include <span>

#include "engine/render/Renderer.h"

/// Pictures of one size in rows, left to right.
Picture MakeContactSheet(std::span<const Picture> pictures, int columns);

/// Makes the file's folder if need be. Throws when it cannot be written.
void WritePng(const Picture& picture, const std::filesystem::path& file);
