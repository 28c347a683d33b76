/*
 * Turns an interaction type into a live component on its own node. The salesman and the wish pool
 * come from templates whose paths carry the current scene's name, while the floating cash starts
 * on a bare node and loads its view later.
 */
#include "world/interact/InteractFactory.h"

#include <fmt/core.h>

#include "engine/assets/Template.h"
#include "world/interact/InteractType.h"
#include "world/interact/floatcash/InteractFloatCash.h"
#include "world/interact/salesman/InteracrtSalesman.h"
#include "world/interact/wishpool/InteractWishPool.h"
#include "world/scene/SceneData.h"

namespace {

// The scene name replaces {0}: a scene called park1 gives
// interact/salesman/InteractSalesman_park1.
constexpr const char* _SALESMAN_PATH = "interact/salesman/InteractSalesman_{0}";
constexpr const char* _WISHPOOL_PATH = "interact/wishpool/InteractWishPool_{0}";

Ref<BaseInteract> CreateSalesman() {
    return Instantiate<InteracrtSalesman>(fmt::format(_SALESMAN_PATH, SceneData::Current().sceneName));
}

Ref<BaseInteract> CreateWishPool() {
    return Instantiate<InteractWishPool>(fmt::format(_WISHPOOL_PATH, SceneData::Current().sceneName));
}

Ref<BaseInteract> CreateFloatCash() {
    return Node::Create("InteractFloatCash")->AddComponent<InteractFloatCash>();
}

}  // namespace

Ref<BaseInteract> InteractFactory::CreateInteract(int interactType) {
    switch (interactType) {
        case InteractType::Salesman:
            return CreateSalesman();
        case InteractType::Wish:
            return CreateWishPool();
        case InteractType::FloatCash:
            return CreateFloatCash();
        default:
            // InteractProcessor takes null as a request to ignore.
            return nullptr;
    }
}
