/*
 * Drops dead nodes, sorts the rest by descending y and then x, and moves them to the end in turn,
 * so the lowest ends up last.
 */
#include "framework/display/DepthSort.h"

#include <algorithm>

#include "engine/scene/Node.h"

void DepthSort::Update() {
    std::erase_if(_list, [](const Ref<Node>& sprite) { return !sprite; });
    if (_list.size() < 2) return;
    std::ranges::sort(_list, std::greater(), [](const Ref<Node>& sprite) {
        const Vec3 position = sprite->GetLocalPosition();
        return std::pair(position.y, position.x);
    });
    for (const Ref<Node>& sprite : _list) sprite->SetAsLastSibling();
}
