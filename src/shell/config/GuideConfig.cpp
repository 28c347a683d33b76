/*
 * Keeps the steps by group and as one list, and finds the step that follows another.
 */
#include "shell/config/GuideConfig.h"

void GuideConfig::InitConfig() {
    _guideMap = GroupedBy(&GuideConfigData::group, &GuideConfigData::index);
    guideList = SortedBy(&GuideConfigData::index);
}

const GuideConfigData* GuideConfig::GetNext(const GuideConfigData& row) const {
    if (row.nextGroup != 0) return ElementAt(GetCfgs(row.nextGroup), 0);
    // Compares addresses, so a copy of the last row would not be recognised and the result would
    // point past the copy.
    return &row == &GetCfgs(row.group).back() ? nullptr : &row + 1;
}
