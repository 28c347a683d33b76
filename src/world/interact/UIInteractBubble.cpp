/*
 * Places a bubble over a world node and passes taps on to its owner. The callback is looked up at
 * the tap, so it can be set after binding.
 */
#include "world/interact/UIInteractBubble.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/widgets/UIModelBlind.h"

void UIInteractBubble::ShowOver(Ref<Node> target, Vec2 offset) {
    UIModelBlind::Attach(GetNode(), std::move(target), offset);
    LayerManager::uiContainer().AddWorld(GetNode());
}

void UIInteractBubble::Bind(Fields& fields) {
    BIND_FIELDS(fields, btnClick);
    btnClick->onClick.Add(this, [this] { _callback(); });
}
