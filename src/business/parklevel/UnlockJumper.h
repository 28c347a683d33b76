#pragma once

#include <map>
#include <string>
#include <string_view>

/// Takes the player to a function that a park level has just unlocked.
class UnlockJumper {
public:
    UnlockJumper();
    static UnlockJumper& Instance();

    bool HasHandle(std::string_view funcIndex) const { return _handleMap.contains(funcIndex); }
    /// False when there is nowhere to go at the moment.
    bool Jump(std::string_view funcIndex) const;

private:
    std::map<std::string, bool (*)(), std::less<>> _handleMap;
};
