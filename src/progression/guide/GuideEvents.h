#pragma once

#include "framework/module/ModuleEvent.h"

/// The running tutorial step finished: build the next step.
struct MEvent_GuideStepGoNext : ModuleEvent {};

/// Asks to leave the current tutorial group for its next group.
struct MEvent_GuideStepNextGroup : ModuleEvent {};

/// Asks to show the tutorial mask.
struct MEvent_GuideUIMaskOpen : ModuleEvent {};

/// Asks to hide the tutorial mask.
struct MEvent_GuideUIMaskClose : ModuleEvent {};

/// Asks to show the tutorial dialogue of the running step.
struct MEvent_GuideUITalkOpen : ModuleEvent {};

/// Asks to hide the tutorial dialogue.
struct MEvent_GuideUITalkClose : ModuleEvent {};

/// The names of the events on `GuideProcessor::eventCenter`, by which the two views reach the running step.
namespace GuideEvent {

/// Carries the new `UIGuideTalk`.
constexpr const char* On_Dialog_Opened = "On_Dialog_Opened";
/// A tap on a talk whose text is complete.
constexpr const char* On_Dialog_Closed = "On_Dialog_Closed";
/// Carries the `UIGuideMask`, each time that it is asked for.
constexpr const char* On_Mask_Opened = "On_Mask_Opened";

}  // namespace GuideEvent
