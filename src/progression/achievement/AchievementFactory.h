#pragma once

#include <map>

#include "progression/achievement/AchievementShowData.h"

/// Makes the record of a condition from its place in a table: "12:100001:10" is "Carousel at level 10".
class AchievementFactory {
public:
    using Arguments = std::span<const std::string>;

    AchievementFactory();

    /// `arguments` starts with the type. Null, with a line in the log, when the type or an argument is faulty.
    std::unique_ptr<AchievementShowData> CreateShowData(const std::string& map, Arguments arguments) const;
    /// Why no record can be made of that condition, or nothing. Needs the tables, but no save.
    std::string FindFault(const std::string& map, Arguments arguments) const;
    /// The condition types that it can make records of, each of which needs its text in the condition table.
    std::vector<AchievementType> GetTypes() const;

private:
    /// Reads the record's arguments into its name, target and subject. Throws `std::invalid_argument`.
    using AchievementCreate = void (*)(AchievementShowData&);

    std::unique_ptr<AchievementShowData> Describe(const std::string& map, Arguments arguments) const;

    std::map<AchievementType, AchievementCreate> _handleMap;
};
