/*
 * Shows amounts on the loading layer through `Launch`, which builds a view, has it removed when
 * its float completes and adds it to the layer. `ShowFloat` reuses one shared label, while
 * `ShowMultiFloat` launches a new flight per call, so several can be in the air together.
 */
#include "shell/ui/widgets/CommonFloatUI.h"

#include "engine/Application.h"
#include "engine/assets/Template.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/widgets/UIScreenFloatMoney.h"
#include "shell/ui/widgets/UIScreenMultiMoney.h"

namespace {

struct SharedLabel {
    Ref<UIScreenFloatMoney> view;
};

/// A view on the loading layer that goes when it has floated.
template <typename View>
Ref<View> Launch(std::string_view path) {
    Ref<View> view = Instantiate<View>(path);
    Node& node = view->GetNode();
    view->onFloatCompleted = {&node, [&node] { LayerManager::uiContainer().RemoveLoading(node); }};
    LayerManager::uiContainer().AddLoading(node);
    return view;
}

}  // namespace

void CommonFloatUI::ShowFloat(BuildingCurrency currency, double value, Vec3 pos) {
    Ref<UIScreenFloatMoney>& label = AppLocal<SharedLabel>().view;
    // A label that has finished may still be referenced while its destruction is pending, and a
    // new one is launched rather than playing that one again.
    if (!label || label->GetNode().IsBeingDestroyed()) label = Launch<UIScreenFloatMoney>("UI/Common/FloatCurrency");
    label->SetData(currency, value);
    label->Play(pos);
}

void CommonFloatUI::ShowMultiFloat(BuildingCurrency currency, double value, Vec3 srcPos, Vec3 targetPos,
                                   float timeScale) {
    const auto flight = Launch<UIScreenMultiMoney>("UI/Common/FloatMultiCurrency");
    flight->SetData(currency, value);
    flight->Play(srcPos, targetPos, timeScale);
}
