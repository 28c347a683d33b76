#include "shell/config/GuideConfig.h"

void GuideConfig::InitConfig() {
    _guideMap = GroupedBy(&GuideConfigData::group, &GuideConfigData::index);
    guideList = SortedBy(&GuideConfigData::index);
}
