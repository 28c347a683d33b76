#pragma once

#include <string>

#include "engine/core/Callback.h"

/// Asks `question`, and plays a video if the player agrees. `reward` and `reason` are those of `ADManager::PlayAD`.
void OfferVideo(std::string question, Callback<> reward, std::string reason);
