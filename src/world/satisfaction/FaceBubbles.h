#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class UISatisfactionBubble;

/// The faces that show over the park at present.
class FaceBubbles : public Object {
public:
    /// Shows a satisfaction band's `icon`, `offsetY` canvas units above `target`.
    void Show(const std::string& icon, Node& target, float offsetY);
    bool IsShownOver(const Node& target) const;
    /// Hides those whose time is up or whose visitor has vanished.
    void HideFinished();
    void HideAll();

private:
    std::vector<Ref<UISatisfactionBubble>> _uiList;
};
