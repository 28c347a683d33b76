/*
 * Evaluates arithmetic by recursive descent, computing the value while it reads, without building
 * a tree. Whole calls Sum, which calls Product, which calls Factor, and this nesting gives * / %
 * precedence over + and -. All of them consume the front of the shared _rest, while _text keeps
 * the full input for the error message.
 */
#include "engine/assets/Expression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace {

class ExpressionParser {
public:
    ExpressionParser(std::string_view text, const std::function<double(std::string_view)>& variable)
        : _text(text), _rest(text), _variable(variable) {}

    double Whole() {
        const double value = Sum();
        // Text left over, as in "1 2", is an error, and so is a result that is infinite or not a
        // number, as from "1/0".
        if (!_rest.empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    double Sum() {
        // Looping rather than recursing groups from the left: "10 - 4 - 3" is 3, not 9.
        for (double value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else if (Take('%')) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        // Trying for a sign also strips leading spaces, which from_chars would not skip.
        if (Take('-')) return -Factor();
        if (Take('(')) return Bracketed();
        size_t length = 0;
        while (length < _rest.size() && std::isalnum(static_cast<unsigned char>(_rest[length]))) ++length;
        // A word must start with a letter but may hold digits, as in "x2". Text that starts with a
        // digit is read as a number, so "2x" leaves "x" over and fails in Whole.
        if (length > 0 && std::isalpha(static_cast<unsigned char>(_rest[0]))) {
            const std::string_view word = _rest.substr(0, length);
            _rest.remove_prefix(length);
            return Take('(') ? Apply(word, Bracketed()) : _variable(word);
        }
        double value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc()) Fail();
        _rest.remove_prefix(static_cast<size_t>(end - _rest.data()));
        return value;
    }

    // Expects the opening bracket to be taken already.
    double Bracketed() {
        const double value = Sum();
        if (!Take(')')) Fail();
        return value;
    }

    double Apply(std::string_view function, double value) const {
        if (function == "sin") return std::sin(glm::radians(value));
        if (function == "cos") return std::cos(glm::radians(value));
        if (function == "abs") return std::abs(value);
        if (function == "floor") return std::floor(value);
        if (function == "sqrt") return std::sqrt(value);
        // The argument is rounded to thousandths to make the seed, so 1 and 1.0004 give the same
        // number.
        if (function == "noise") return RandomGenerator(static_cast<uint64_t>(std::llround(value * 1000))).Value();
        Fail();
    }

    // Spaces are dropped even when the symbol does not match, but the symbol itself is consumed
    // only on a match.
    bool Take(char symbol) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail() const { throw std::invalid_argument(fmt::format("cannot work out \"{}\"", _text)); }

    std::string_view _text;
    std::string_view _rest;
    const std::function<double(std::string_view)>& _variable;
};

}  // namespace

double EvaluateExpression(std::string_view text, const std::function<double(std::string_view)>& variable) {
    return ExpressionParser(text, variable).Whole();
}
