/*
 * Builds the list of development branches on the first RefreshUI and only redraws its cells on
 * later ones. Entries point to the scene and its level map, so a redraw picks up new levels
 * without a new list.
 */
#include "business/circus/UITabCircusDev.h"

#include "business/circus/SceneDevCellData.h"
#include "engine/assets/Fields.h"
#include "shell/ui/widgets/LoopScroll.h"
#include "world/scene/SceneData.h"

template class ComponentType<UITabCircusDev>;

void UITabCircusDev::Bind(Fields& fields) {
    BIND_FIELDS(fields, scrollRect);
}

void UITabCircusDev::RefreshUI() {
    if (std::exchange(_isInited, true)) return scrollRect->RefreshCells();

    SceneAbstractData& scene = SceneData::Current();
    std::vector<SceneDevCellData> branches;
    for (const auto& [devType, level] : scene.devLevels) {
        SceneDevCellData branch{.sceneData = &scene, .devMap = &scene.devLevels, .devType = devType};
        // Has to run before the test below. Cells read the first row and clamp levels to the last
        // one, so each needs a row.
        branch.InitData();
        // A save may hold a branch that the table has lost.
        if (!branch.devCfgs.empty()) branches.push_back(std::move(branch));
    }
    scrollRect->totalCount = static_cast<int>(branches.size());
    scrollRect->dataSource = std::make_shared<LoopScrollNoNegaDataSource<SceneDevCellData>>(std::move(branches));
    scrollRect->RefillCells();
}
