#include "framework/display/DisplayUtils.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr std::array kSuffixes{"", "K", "M", "G", "T", "P", "E", "Z", "Y", "B", "aa", "bb", "cc"};

/// To the nearest 1 / `scale`, with halves going to the even neighbour.
double Round(double value, double scale) {
    constexpr double kTooLargeToRound = 1e16;
    return std::abs(value) < kTooLargeToRound ? std::nearbyint(value * scale) / scale : value;
}

/// Whether the whole part takes more than three characters, a minus sign included.
bool IsLong(double value) {
    return value >= 1000 || std::floor(value) <= -100;
}

/// Drops the zeros at the end of a fraction, and then a point with nothing after it.
std::string TrimFraction(std::string text) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

/// The general number format with 15 significant digits, but written out where it would take an exponent, which no
/// player reads as an amount. What lies below the 15th decimal is not shown.
std::string ToText(double value) {
    constexpr int kDigits = 15;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string text = fmt::format("{:.{}G}", value, kDigits);
    if (const size_t exponent = text.find('E'); exponent != text.npos) {
        const int power = std::stoi(text.substr(exponent + 1));
        if (power < 0) {
            text = TrimFraction(fmt::format("{:.{}f}", value, kDigits));
        } else {
            std::string digits = text.substr(0, exponent);
            std::erase(digits, '.');
            const size_t wholeLength = power + 1 + (value < 0 ? 1 : 0);
            text = digits + std::string(wholeLength - digits.size(), '0');
        }
    }
    // Zero has a sign, which nobody wants to read.
    return text == "-0" ? "0" : text;
}

/// Null when there is no such descendant, or it has no `T`.
template <typename T>
T* FindOnChild(const Node& parent, std::string_view name) {
    const Ref<Node> child = DisplayUtils::GetChildByName(parent, name);
    return child ? child->FindComponent<T>() : nullptr;
}

}  // namespace

std::string DisplayUtils::ToSIPrefix(double value, std::string_view unit) {
    size_t step = 0;
    for (; IsLong(value) && step + 1 < kSuffixes.size(); ++step) value = Round(value / 1000, 1e12);
    return fmt::format("{}{}{}", ToText(step == 0 ? value : Round(value, 10)), kSuffixes[step], unit);
}

Ref<Node> DisplayUtils::GetChildByName(const Node& parent, std::string_view name) {
    if (Ref<Node> found = GetChildAtPath(parent, name)) return found;
    for (const auto& child : parent.GetChildren()) {
        if (Ref<Node> found = GetChildByName(*child, name)) return found;
    }
    return nullptr;
}

Ref<Node> DisplayUtils::GetChildAtPath(const Node& parent, std::string_view path) {
    const size_t slash = path.find('/');
    for (const auto& child : parent.GetChildren()) {
        if (child->GetName() != path.substr(0, slash)) continue;
        return slash == path.npos ? child.get() : GetChildAtPath(*child, path.substr(slash + 1));
    }
    return nullptr;
}

void DisplayUtils::SetButtonText(const Button& button, std::string_view content) {
    if (auto* text = FindOnChild<Text>(button.GetNode(), "Text")) text->SetText(content);
}

bool DisplayUtils::AddClickEvent(const Ref<Node>& parent, std::string_view btnName, Callback<> action) {
    Button* button = parent ? FindOnChild<Button>(*parent, btnName) : nullptr;
    if (button) button->onClick.Add(std::move(action));
    return button != nullptr;
}
