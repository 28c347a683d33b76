#pragma once

#include <string>

#include "framework/module/ModuleEvent.h"
#include "world/building/TimeReduceType.h"

class SceneAbstractData;

// Fever.

/// Asks to start the fever of a scene.
struct MEvent_CircusFeverStart : ModuleEvent {
    std::string sceneName;
};

/// The fever of the current scene has just ended.
struct MEvent_CircusCurrentSceneFeverEnd : ModuleEvent {};

// Development tree.

/// Asks to open the development window at a tab.
struct MEvent_CircusUIDevOpen : ModuleEvent {
    int tabIndex = 0;
};

/// Asks to start the timed development of one development type of a scene.
struct MEvent_CircusSendDevUp : ModuleEvent {
    SceneAbstractData* sceneData = nullptr;
    std::string devType;
};

/// Asks to shorten a running development by an advertisement or diamonds.
struct MEvent_CircusReduceDevUpTime : ModuleEvent {
    SceneAbstractData* sceneData = nullptr;
    std::string devType;
    TimeReduceType reduceType = TimeReduceType::AD_First;
};

/// A development timer expired.
struct MEvent_CircusDevUp : ModuleEvent {
    SceneAbstractData* sceneData = nullptr;
    std::string devType;
};

/// Asks to close the development window.
struct MEvent_CircusUIDevClose : ModuleEvent {};

// Publicity.

/// Asks to open the publicity window.
struct MEvent_CircusPublicUIOpen : ModuleEvent {};

/// Asks to start a publicity campaign in a scene.
struct MEvent_CircusSendPublic : ModuleEvent {
    SceneAbstractData* sceneData = nullptr;
    /// The campaign.
    int index = 0;
};

/// A publicity campaign expired.
struct MEvent_CircusPublicEnd : ModuleEvent {
    SceneAbstractData* sceneData = nullptr;
    /// The campaign.
    int index = 0;
};

/// Asks to close the publicity window.
struct MEvent_CircusPublicUIClose : ModuleEvent {};

// Idle income.

/// Asks to compute the idle income and show its pop-up when due.
struct MEvent_CircusCheckIdle : ModuleEvent {};

/// How the idle income is collected: for diamonds, as it is, or for an advertisement.
enum class IdleGetRewardType { Gold, None, AD };

/// Asks to collect the idle income.
struct MEvent_CircusIdleGetReward : ModuleEvent {
    IdleGetRewardType getRewardType = IdleGetRewardType::Gold;
};

/// The idle check needed no pop-up, or the idle, publicity or achievement window closed. The first one starts the
/// tutorial.
struct MEvent_CircusIdleCheckOver : ModuleEvent {};

/// Asks to open the idle window. Nothing sends or handles it.
struct MEvent_CircurIdleUIOpen : ModuleEvent {};

/// Asks to close the idle window. Nothing sends or handles it.
struct MEvent_CircurIdleUIClose : ModuleEvent {};
