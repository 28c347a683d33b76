/*
 * Measures distances and angles, parses number pairs from text and asks the event system what lies
 * under a point.
 */
#include "framework/display/PointUtils.h"

#include <sstream>
#include <stdexcept>

#include "engine/ui/EventSystem.h"
#include "framework/util/Split.h"

namespace {

template <typename Number>
Number ParseNumber(const std::string& text) {
    std::istringstream stream(text);
    // Keeps "." as the decimal point whatever the global locale is.
    stream.imbue(std::locale::classic());
    Number number{};
    // The rest may only be white space: "12 " passes, while "12px" throws, as does "1.5" for a
    // whole number.
    if (!(stream >> number) || !(stream >> std::ws).eof()) throw std::invalid_argument(text + " is not a number");
    return number;
}

template <typename Number>
glm::vec<2, Number> ParsePair(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ",");
    // Parts after the second are ignored: "1,2,3" gives (1, 2), but "5" gives (0, 0).
    if (parts.size() < 2) return {0, 0};
    return {ParseNumber<Number>(parts[0]), ParseNumber<Number>(parts[1])};
}

}  // namespace

float PointUtils::GetDistance(Vec2 p1, Vec2 p2) {
    return glm::distance(p1, p2);
}

float PointUtils::GetAngleByOffset(float dx, float dy) {
    return glm::degrees(std::atan2(dy, dx));
}

glm::ivec2 PointUtils::ParseStringToPoint(std::string_view text) {
    return ParsePair<int>(text);
}

Vec2 PointUtils::ParseStringToVector2(std::string_view text) {
    return ParsePair<float>(text);
}

bool PointUtils::IsPointerOverUIObject(float x, float y) {
    return static_cast<bool>(EventSystem::HitTest({x, y}));
}
