/*
 * Looks up a function index in a fixed table and runs the matching jump, which asks by event for a
 * window to open. Both an index without an entry and a jump whose target is not there yet give
 * false.
 */
#include "business/parklevel/UnlockJumper.h"

#include "business/circus/CircusEvents.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/UnlockConfig.h"
#include "world/building/BuildingEvents.h"
#include "world/scene/SceneData.h"

namespace {

bool JumpToDev() {
    Dispatch(MEvent_CircusUIDevOpen{.tabIndex = 0});
    return true;
}

bool JumpToPublic() {
    Dispatch(MEvent_CircusUIDevOpen{.tabIndex = 1});
    return true;
}

bool JumpToStarUp() {
    const SlotAbstractData* firstSlot = SceneData::Current().GetSlot(0);
    // The window is opened for slot 0, so it needs a building standing there.
    if (!firstSlot || !firstSlot->HasBuilding()) return false;
    Dispatch(MEvent_BuildingUIStarUpOpen{.slotIndex = 0});
    return true;
}

}  // namespace

UnlockJumper::UnlockJumper()
    : _handleMap{
          {UnlockConfig::FUNC_DEV, JumpToDev},
          {UnlockConfig::FUNC_PUBLIC, JumpToPublic},
          {UnlockConfig::FUNC_STAR_UP, JumpToStarUp},
      } {}

UnlockJumper& UnlockJumper::Instance() {
    return AppLocal<UnlockJumper>();
}

bool UnlockJumper::Jump(std::string_view funcIndex) const {
    // An unknown index yields null, which must be tested before the call.
    const auto jump = ValueOr(_handleMap, funcIndex, nullptr);
    return jump && jump();
}
