#pragma once

/// How many levels the level-up window buys at once.
enum class SelectOption {
    None,
    One,
    Ten,
    /// Fifty.
    Fifth,
    /// As many as the money buys.
    Max,
};
