#pragma once

#include <filesystem>
#include <string_view>

/// Replaces the file so that a crash or a power cut leaves either the old content or the new. Throws
/// `std::system_error` when it cannot.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);
