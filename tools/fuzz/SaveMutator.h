#pragma once

#include <cstddef>
#include <random>
#include <string>

/// Changes a file, or the JSON inside one. Changed bytes seldom get past the reader, so it also changes whole values
/// inside the records, which mostly do.
std::string MutateSave(std::string save, size_t maxSize, std::mt19937& random);
