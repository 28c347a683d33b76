/*
 * Shows one unlocked function and, on a click, jumps to it and asks for the pop-up to close.
 */
#include "business/parklevel/UIParkUnlockCell.h"

#include "business/parklevel/ParkLevelEvents.h"
#include "business/parklevel/UnlockJumper.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/Translate.h"
#include "shell/config/UnlockConfig.h"

template class ComponentType<UIParkUnlockCell>;

void UIParkUnlockCell::Bind(Fields& fields) {
    BIND_FIELDS(fields, textContent, btnJump, _icons);
}

void UIParkUnlockCell::OnCreate() {
    btnJump->onClick.Add(this, &UIParkUnlockCell::OnClickJump);
}

void UIParkUnlockCell::SetData(const UnlockConfigData& cfg) {
    _cfg = &cfg;
    textContent->SetText(Tr("解锁功能{0}", "\n\"" + Tr(cfg.name) + "\""));
    // The button appears only for functions that `UnlockJumper` has a handle for.
    btnJump->GetNode().SetActive(UnlockJumper::Instance().HasHandle(cfg.index));
    // Shows the icon whose node name equals the function's id. With no match, all stay hidden.
    for (const Ref<Node>& icon : _icons) icon->SetActive(icon->GetName() == cfg.index);
}

void UIParkUnlockCell::OnClickJump() {
    // The pop-up is asked to close only if the jump succeeds, so a failed one leaves it open.
    if (_cfg && UnlockJumper::Instance().Jump(_cfg->index)) Dispatch(MEvent_ParkLevelUpClose{});
}
