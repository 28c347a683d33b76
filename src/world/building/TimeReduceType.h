#pragma once

/// The ways to shorten a star research or a development: the advertisement offered as it starts, a later
/// advertisement, or diamonds.
enum class TimeReduceType { AD_First, AD, Gold };
