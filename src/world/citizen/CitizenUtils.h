#pragma once

/// How often visitors come and how fast they walk, in the current scene.
namespace CitizenUtils {

/// For this long after a tap on a waiting attraction, the walk into it takes only `CLICK_SPEED_UP_RATE` of its time.
inline constexpr float CLICK_SPEED_UP_TIME_INTERVAL_SEC = 0.5f;
inline constexpr float CLICK_SPEED_UP_RATE = 0.25f;
/// The share of its time that the same walk takes in a fever.
inline constexpr float FEVER_SPEED_UP_RATE = 0.2f;

/// The real time and the slot of the last tap on a waiting attraction. Both are -1 at first.
float lastClickTime();
int lastClickSlotIndex();
/// Notes such a tap, made now.
void SetLastClick(int slotIndex);
void ForgetLastClick();

/// Units a second.
float GetMoveSpeed(bool needSpeedUp);
/// What the fever adds to that.
float GetExtraMoveSpeed();
/// The chance that anybody comes in a given second.
float GetPeopleCanProb();

}  // namespace CitizenUtils
