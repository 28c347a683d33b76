/*
 * Loads the face of a satisfaction band and tells when the bubble may go. SetContent sets only the
 * image and the duration; the creator must set `startTime` and `modelBlind` before CanHide is
 * asked.
 */
#include "world/satisfaction/UISatisfactionBubble.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "shell/boot/GameLoader.h"
#include "shell/ui/widgets/UIModelBlind.h"

namespace {

constexpr std::string_view _IMAGE_SATIS_ICON_PATH = "UI/RawRes/atlas_common/common_satis_icon_{0}";

}  // namespace

template class ComponentType<UISatisfactionBubble>;

void UISatisfactionBubble::Bind(Fields& fields) {
    BIND_FIELDS(fields, imageFace);
}

void UISatisfactionBubble::SetContent(float seconds, std::string_view icon) {
    imageFace->sprite = GameLoader::LoadSpriteSync(fmt::format(_IMAGE_SATIS_ICON_PATH, icon));
    remainTime = seconds;
}

bool UISatisfactionBubble::CanHide(float curTime) const {
    // Hiding clears the followed node, so without this test a hidden bubble would be reported
    // again.
    if (!GetNode().IsActive()) return false;
    const Ref<Node>& followed = modelBlind->modelTransform;
    // `remainTime` is a fixed duration, not a countdown: shown at 12 for 5 seconds, the bubble
    // goes once the time is past 17.
    return startTime + remainTime < curTime || !followed || !followed->IsActiveInHierarchy();
}
