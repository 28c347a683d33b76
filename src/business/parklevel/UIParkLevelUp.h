#pragma once

#include "engine/scene/Node.h"
#include "shell/ui/UIWindow.h"

class ParkLevelConfigData;
class SceneAbstractData;
class Text;

/// Announces a new park level, and what it unlocks.
class UIParkLevelUp : public UIWindow {
public:
    static constexpr const char* STAR_PATH_CONST = "UI/RawRes/atlas_common/park_level_star";
    static constexpr const char* CELL_PATH_CONST = "UI/circus/ParkLevel/UIParkUnlockCell";
    static constexpr float INTERVAL_STAR = 85;

    /// Once for each window. The scene may have gone past that level since.
    void SetData(const SceneAbstractData& scene, int level);

    Ref<Node> transStars;
    Ref<Text> textUnlock;
    Ref<Node> transGrid;

protected:
    void Bind(Fields& fields) override;
    void OnClosed() override;

private:
    void CreateCells(const ParkLevelConfigData& row);
    void CreateStars(int level);
};
