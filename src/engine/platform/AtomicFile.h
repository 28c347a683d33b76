#pragma once

#include <filesystem>
#include <string_view>

// All three return once the disk has the change, and throw `std::system_error` when they fail.

/// Replaces the file so that a crash or a power cut leaves either the old content or the new.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);
/// Writes in place.
void WriteFileDurably(const std::filesystem::path& file, std::string_view content);
/// Replaces `to` in one step.
void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to);
