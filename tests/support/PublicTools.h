#pragma once

#include <string>
#include <string_view>

/// What a shell pipeline makes of `input`. In it, `aes` is the public tool with the tests' cipher key and
/// initialisation vector, "0123456789abcdef" and "fedcba9876543210".
std::string PipeThroughPublicTools(std::string_view input, std::string_view pipeline);

/// A pipeline that puts its input's GZip behind that of an empty save and enciphers both: a file of two texts.
inline constexpr const char* kTwoGZipMembers =
    "(printf '{}' | gzip; gzip) > zipped; truncate -s %16 zipped; aes < zipped";
