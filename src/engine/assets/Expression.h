#pragma once

#include <functional>
#include <string_view>

/// The value of arithmetic with + - * / %, brackets, and sin, cos (of degrees), abs, floor, sqrt and noise (a fixed
/// pseudo-random number from 0 to 1 for each argument). `variable` gives the value of any other word.
double EvaluateExpression(std::string_view text, const std::function<double(std::string_view)>& variable);
