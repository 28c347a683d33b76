#pragma once

/// What an amount is counted in, for icons and floating labels.
enum class BuildingCurrency {
    Unknown,
    Diamond,
    /// Park money.
    Money,
    Repute,
    /// The park money of a critical tip.
    MoneyX2,
    /// The currency that can be withdrawn.
    Cash,
};
