#pragma once

#include <filesystem>

struct Picture;

/// Makes the file's folder if need be. Throws when it cannot be written.
void WritePng(const Picture& picture, const std::filesystem::path& file);
