#pragma once

/// The kinds of interaction, as their events name them.
namespace InteractType {

inline constexpr int Salesman = 1;
inline constexpr int Wish = 2;
inline constexpr int FloatCash = 3;

}  // namespace InteractType
