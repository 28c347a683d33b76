/*
 * Shows the satisfaction number with the face of its band, and a panel that lists the bands.
 * Update polls the scene once a second and calls Refresh on a change; the two buttons toggle the
 * panel and refresh at once. The panel's text is written only while it is open.
 */
#include "shell/hud/UIHUDSatisfaction.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/clock/Poll.h"
#include "shell/config/SatisfactionConfig.h"
#include "shell/config/Translate.h"
#include "world/scene/SceneData.h"

template class ComponentType<UIHUDSatisfaction>;

void UIHUDSatisfaction::Bind(Fields& fields) {
    BIND_FIELDS(fields, btnSatisfaction, textSatisfaction, imageSatisFace, objSatisfactionDetail, textSatisfactionTitle,
                textSatisfactionDetail, btnSatisfactionClose);
}

void UIHUDSatisfaction::Start() {
    btnSatisfaction->onClick.Add(this, &UIHUDSatisfaction::ToggleDetail);
    btnSatisfactionClose->onClick.Add(this, &UIHUDSatisfaction::ToggleDetail);
}

void UIHUDSatisfaction::Update() {
    const SceneAbstractData* scene = SceneData::Instance().GetCurrentScene();
    // The scene is tested first, so the interval is not restarted while there is none.
    if (!scene || !RestartIfOver(_lastSatisTime, _CHECK_SATIS_INTERVAL)) return;
    if (scene->satisfaction != _lastSatisfaction) Refresh();
}

void UIHUDSatisfaction::ToggleDetail() {
    _isShowDetail = !_isShowDetail;
    objSatisfactionDetail->SetActive(_isShowDetail);
    // While closed, the panel is not kept up to date, so opening it has to write the current text.
    Refresh();
}

void UIHUDSatisfaction::Refresh() {
    _lastSatisfaction = SceneData::Current().satisfaction;
    textSatisfaction->SetText(std::to_string(_lastSatisfaction));

    const SatisfactionConfigData* band = SatisfactionConfig::Instance().GetCfg(_lastSatisfaction);
    // A value without a band still updates the number; the face and the panel keep their last
    // state.
    if (!band) return;
    imageSatisFace->SetSprite(fmt::format(_IMAGE_SATIS_ICON_PATH, band->icon));
    if (_isShowDetail) WriteDetail(*band);
}

void UIHUDSatisfaction::WriteDetail(const SatisfactionConfigData& currentBand) {
    textSatisfactionTitle->SetText(fmt::format("★{}\n★{}\n★{}", Tr("满意度随着时间提高，狂欢时能获得更多"),
                                               Tr("离线太久会损失一部分满意度"),
                                               Tr("太多同类型游乐措施，会降低满意度")));
    std::string lines;
    for (const SatisfactionConfigData& band : SatisfactionConfig::Instance().cfgList) {
        const std::string line = Tr("满意度{0}~{1}，全部收入效果为{2}", band.scopeFrom, band.scopeTo, band.effect);
        if (!lines.empty()) lines += '\n';
        // Compared by address: `currentBand` has to be the element in `cfgList` itself, as a copy
        // with the same values would not be highlighted.
        lines += &band == &currentBand ? fmt::format("<color=#17f4e6>{}</color>", line) : line;
    }
    textSatisfactionDetail->SetText(lines);
}
