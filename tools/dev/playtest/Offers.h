#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

class Button;
class SceneAbstractData;

/// Something that the park's money can buy.
struct Offer {
    enum class Kind { Type, Slot, Fee, Level, Star, Development, Campaign };

    Kind kind = Kind::Level;
    double cost = 0;
    /// The attraction type, or the campaign's position in its table.
    int subject = 0;
    /// The slot for sale, or one on which the attraction stands.
    int slot = 0;
    std::string branch;
    /// How many levels `cost` buys.
    int levels = 1;
};

/// All that is for sale now, at any price. Levels and stars are listed only for the attractions that stand in the park,
/// and campaigns only while none is running.
std::vector<Offer> ListOffers(SceneAbstractData& park);

/// The HUD's button, while there is an achievement to claim.
Ref<Button> FindAchievementToClaim();
/// The wish pool's bubble, while it has a gift.
Ref<Button> FindWishToClaim();
bool CanStartFever(const SceneAbstractData& park);

/// False during a wait.
bool HasAnythingToBuyStartOrClaim(SceneAbstractData& park);
