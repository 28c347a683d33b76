#pragma once

#include <string_view>

/// The number in a decimal text, whatever the locale. Spaces around it are allowed; an integer has no fraction. Throws
/// std::invalid_argument for any other text, and for a number that `T` cannot hold.
///
/// `T` is int, int64_t, float or double.
template <typename T>
T ParseNumber(std::string_view text);
