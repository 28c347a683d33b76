/*
 * Draws one list cell from a config row and the record of that type in the row's own scene, and
 * turns a tap on the unlock button into an event. SetBuildingCfg stores pointers to both, and
 * RefreshUI draws everything from them, so calling RefreshUI again is enough to show a record that
 * has since changed. The tap only dispatches the request and changes no record itself.
 */
#include "world/building/book/UIBuildingBookCell.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/LocalizationConfig.h"
#include "shell/config/SlotConfig.h"
#include "shell/config/Translate.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingLookup.h"
#include "world/building/BuildingUtils.h"
#include "world/scene/SceneData.h"

template class ComponentType<UIBuildingBookCell>;

namespace {

constexpr float kLockedIconAlpha = 178 / 255.0f;

// Changes only the ASCII letters a to z. The bytes of multi-byte UTF-8 characters lie outside that
// range, so translated names in other scripts come through intact.
std::string ToUpper(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

}  // namespace

void UIBuildingBookCell::SetBuildingCfg(const BuildingConfigData& data, int index) {
    // Keeps the address and not a copy, so the config row must outlive the cell's use of it.
    _cfg = &data;
    _buildingData = SceneData::Instance().GetScene(data.map)->GetBuildingData(data.index);
    imageMod->GetNode().SetActive(index % 2 == 1);
    RefreshUI();
}

void UIBuildingBookCell::RefreshUI() {
    if (!_cfg || !_buildingData) return;
    const bool isBought = _buildingData->isUnlock;

    imageIcon->sprite = BuildingUtils::GetBuildingSprite(_cfg->index);
    imageIcon->silhouette = !isBought;
    // Only the alpha is set, which leaves any tint on the icon as it is.
    imageIcon->color.a = isBought ? 1 : kLockedIconAlpha;
    textName->SetText(isBought ? ToUpper(Tr(_cfg->buildingName)) : "???");
    textName->color = isBought ? colorTextUnlock : colorTextLock;
    textDetail->SetText(isBought ? Tr(_cfg->describe) : "");
    imageSizeBg->color = _cfg->size == SlotConfig::SIZE_BIG ? colorBig : colorSmall;
    textSize->SetText(ToUpper(BuildingUtils::GetSizeString(_cfg->size)));

    const auto reveal = [isBought](auto value) { return isBought ? fmt::format(": {}", value) : ": ???"; };
    textMoney->SetText(Tr("基础门票{0}", reveal(_cfg->basePrice)));
    textRepute->SetText(Tr("基础名声{0}", reveal(_cfg->baseRepute)));
    textPeople->SetText(Tr("容纳人数{0}", reveal(_cfg->basePeople)));
    textPlayTime->SetText(Tr("游玩时间{0}s", reveal(_cfg->basePlayTime)));
    textFeverTime->SetText(Tr("狂欢时间{0}s", reveal(_cfg->baseHappyTime)));

    objUnlock->SetActive(!isBought);
    textUnlockCost->SetText(Tr("{0}解锁", DisplayUtils::ToSIPrefix(_cfg->unlockCost) + " "));
    // Compares with the cash of the scene that owns the building, and having exactly the cost is
    // enough. The result holds until the next RefreshUI, so a change in cash needs another call.
    btnUnlock->interactable = _cfg->unlockCost <= GetSceneOf(*_buildingData).cash();
}

void UIBuildingBookCell::Bind(Fields& fields) {
    BIND_FIELDS(fields, imageMod, imageIcon, textName, textDetail, colorTextLock, colorTextUnlock, imageSizeBg,
                textSize, colorSmall, colorBig, textMoney, textRepute, textPeople, textPlayTime, textFeverTime,
                objUnlock, btnUnlock, textUnlockCost);
    btnUnlock->onClick.Add(this, &UIBuildingBookCell::OnClickUnlock);
}

void UIBuildingBookCell::OnCreate() {
    LocalizationConfig::Instance().ReplaceUIString(&GetNode());
}

void UIBuildingBookCell::OnClickUnlock() const {
    if (_buildingData && !_buildingData->isUnlock) Dispatch(MEvent_BuildingUIBookUnlock{.selectCfg = _cfg});
}
