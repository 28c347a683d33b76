#pragma once

#include <functional>
#include <string>

class Dice;
class Driver;

/// Taps its way from wherever the game is to the bare park: no window, mask or tutorial, and the HUD, the camera and
/// every slot at the player's command. It follows the tutorial where that shows. `note` hears of each tap beforehand.
/// Throws when the player is trapped.
void FindWayBack(Driver& game, Dice& dice, const std::function<void(std::string)>& note);
