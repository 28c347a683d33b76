/*
 * Loads the shared boxes, toasts and loading screens and puts them on their layers. Most views go
 * through LoadUI, which can block the screen during the load, translates the view and hands it to
 * a callback that fills and places it. The blocking mask and the full-screen cover are separate
 * things, and both keep their state in one Screens object. Because loading may finish later,
 * callbacks carry their own copies of the texts they need.
 */
#include "shell/ui/CommonUI.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "business/cash/CashManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/GlobalData.h"
#include "shell/audio/SfxUtils.h"
#include "shell/boot/GameLoader.h"
#include "shell/config/LocalizationConfig.h"
#include "shell/config/Translate.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/common/AlertBox.h"
#include "shell/ui/common/Confirm.h"
#include "shell/ui/common/LoadingMask.h"
#include "shell/ui/common/LoadingUI.h"
#include "shell/ui/common/Toast.h"

namespace {

// One caller's claim on the mask. The mask stays up while at least one claim is left.
struct MaskRequest {
    int id;
    std::string content;
};

// State shared by the functions below. It is also the owner of the load callbacks, which is why it
// is an Object.
struct Screens : Object {
    Ref<LoadingMask> cover;
    // True from the request for the cover until its view arrives, so that a second request cannot
    // load another.
    bool isCoverLoading = false;
    /// The cover was closed before it arrived.
    bool needClose = false;

    /// Oldest first.
    std::vector<MaskRequest> maskRequests;
    // Made at the first request and then kept; RefreshMask only shows and hides it.
    Ref<LoadingUI> mask;
    int nextMaskId = 1;
};

// Shows the oldest request's text. With requests 1 and 2 open, closing 1 switches to the text of
// 2, and closing 2 hides the mask.
void RefreshMask() {
    auto& screens = AppLocal<Screens>();
    if (!screens.mask) return;
    screens.mask->GetNode().SetActive(!screens.maskRequests.empty());
    if (!screens.maskRequests.empty()) screens.mask->textContent->SetText(screens.maskRequests.front().content);
}

/// Where a finger is lifted in this frame, as it is while the handlers of a tap run.
std::optional<Vec2> FindTapOfThisFrame() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Ended) return touch.position;
    }
    return std::nullopt;
}

/// Loads a confirm or alert box, has it filled, and shows it.
template <typename Box, typename Fill>
void ShowBox(const char* path, Fill fill) {
    // The box is filled before it goes on the layer, so it never shows its template's placeholder
    // texts.
    const auto show = [fill](Node& view) {
        fill(*view.GetComponent<Box>());
        // Once more, for the texts just filled in.
        LocalizationConfig::Instance().ReplaceUIString(&view);
        LayerManager::uiContainer().AddPopUp(view);
    };
    CommonUI::LoadUI(path, Callback<Node&>::Unowned(show), true, true);
}

void Ask(const char* path, Confirm::Question question) {
    ShowBox<Confirm>(path, [question = std::move(question)](Confirm& box) { box.SetData(question); });
}

}  // namespace

void CommonUI::ShowConfirm(std::string title, std::string content, bool needMask, Callback<> onConfirm,
                           Callback<> onCancel, std::string confirmText, std::string cancelText) {
    Ask("UI/Common/Confirm", {std::move(title), std::move(content), needMask, std::move(onConfirm), std::move(onCancel),
                              std::move(confirmText), std::move(cancelText)});
}

void CommonUI::ShowADConfirm(std::string title, std::string content, bool needMask, Callback<> onConfirm,
                             Callback<> onCancel, std::string confirmText, std::string cancelText) {
    // The template is chosen at the time of the call; cash being switched on later does not change
    // a box already asked for.
    Ask(CashManager::GetCashEnable() ? "UI/Common/ADConfirmCash" : "UI/Common/ADConfirm",
        {std::move(title), std::move(content), needMask, std::move(onConfirm), std::move(onCancel),
         std::move(confirmText), std::move(cancelText)});
}

void CommonUI::ShowAlert(std::string title, std::string content, Callback<> closeCallback, const char* path) {
    auto fill = [title = std::move(title), content = std::move(content),
                 onClose = std::move(closeCallback)](AlertBox& box) { box.SetData(title, content, onClose); };
    ShowBox<AlertBox>(path, std::move(fill));
}

void CommonUI::ShowToast(std::string content, float toastTimeSec, float fadeOutTime) {
    // The tap is looked up now and not in the callback, since by the time the template arrives the
    // touch may belong to a past frame.
    const auto show = [=, content = std::move(content), tap = FindTapOfThisFrame()](Node& view) {
        const Ref<Toast> toast = view.GetComponent<Toast>();
        toast->Show(content, toastTimeSec, fadeOutTime);
        if (tap) toast->AnswerTapAt(*tap);
    };
    LoadUI("UI/Common/Toast", Callback<Node&>::Unowned(show), false, false);
}

// Returns the id that CloseUIMask needs; a caller that never gives it back leaves the screen
// blocked. Ids count up from 1 and are not reused, so closing one request cannot end another's.
int CommonUI::ShowUIMask(std::string content) {
    auto& screens = AppLocal<Screens>();
    if (!screens.mask) {
        screens.mask = Instantiate<LoadingUI>("UI/loading/LoadingUI");
        LayerManager::uiContainer().AddLoading(screens.mask->GetNode());
    }
    screens.maskRequests.push_back({screens.nextMaskId, std::move(content)});
    RefreshMask();
    return screens.nextMaskId++;
}

void CommonUI::CloseUIMask(int id) {
    // An id that is no longer in the list removes nothing, so closing twice does no harm.
    std::erase_if(AppLocal<Screens>().maskRequests, [id](const MaskRequest& request) { return request.id == id; });
    RefreshMask();
}

// The callback gets a translated view that is not yet on a layer, and must place it. When the
// template is missing it is not called; the log is the only sign.
void CommonUI::LoadUI(const std::string& path, Callback<Node&> callback, bool needMask, bool needSfx) {
    const auto maskId = needMask ? std::optional(ShowUIMask("loading...")) : std::nullopt;
    const auto onLoaded = [=, callback = std::move(callback)](const Template* source, const std::string& loadedPath) {
        // First, so that a broken template cannot leave the screen blocked.
        if (maskId) CloseUIMask(*maskId);
        if (!source) {
            Log::Error("UI template is missing : {}", loadedPath);
            return;
        }
        // With nobody left to put it on a layer, the view would lie in the scene unseen.
        if (!callback) return;
        if (needSfx) SfxUtils::PlayUIOpen();
        const Ref<Node> view = source->Instantiate();
        LocalizationConfig::Instance().ReplaceUIString(view);
        callback(*view);
    };
    GameLoader::LoadObject<Template>(path, {&AppLocal<Screens>(), onLoaded});
}

void CommonUI::ShowLoadingScene(std::string firstContent, Callback<> fadeInCallback) {
    auto& screens = AppLocal<Screens>();
    // The exchange marks the load as begun and tells whether one already was. A call made while a
    // cover is up or on its way is dropped, along with its text and callback.
    if (screens.cover || std::exchange(screens.isCoverLoading, true)) return;
    screens.needClose = false;
    const auto show = [&screens, content = std::move(firstContent), onFadedIn = std::move(fadeInCallback)](Node& view) {
        screens.isCoverLoading = false;
        screens.cover = view.GetComponent<LoadingMask>();
        screens.cover->SetContent(content);
        screens.cover->fadeInCallback = onFadedIn;
        LayerManager::uiContainer().AddLoading(view);
        // Acts on a CloseLoading that came during the load. The cover is placed first and then
        // closed by its usual route.
        if (screens.needClose) screens.cover->Close(nullptr);
    };
    LoadUI("UI/loading/LoadingMaskUI", {&screens, show}, false, false);
}

// Without a cover the wish to close is only noted, for the `show` callback of ShowLoadingScene to
// carry out. The next ShowLoadingScene that starts a load clears the note, so an old one cannot
// close a new cover.
void CommonUI::CloseLoading(Callback<> callback) {
    auto& screens = AppLocal<Screens>();
    if (screens.cover) {
        screens.cover->Close(std::move(callback));
    } else {
        screens.needClose = true;
    }
}

// A build without a store address gets a toast instead of a page.
void CommonUI::ShowRate() {
    const std::string& storeUrl = Application::Current().GetOptions().build.storeUrl;
    if (storeUrl.empty()) {
        ShowToast(Tr("暂无商店页面"));
    } else {
        Device::Current().OpenUrl(fmt::format("{}?id={}", storeUrl, GlobalData::Instance().ANDROID_APP_ID));
    }
}

bool CommonUI::HasUILoading(std::string_view ignoreStr) {
    // Loads are recognised by their path, so a view stored outside "UI/" would not be noticed.
    return GameLoader::HasStartWithLoadingPath("UI/", ignoreStr);
}

// An empty layer gives false, and so does one that holds only views which let taps through.
bool CommonUI::HasUIInPopUp() {
    const auto& views = LayerManager::uiContainer().GetPopUpLayer().GetChildren();
    return std::ranges::any_of(views, [](const auto& view) { return IsWindow(*view); });
}

// A view counts as a window unless it has a CanvasGroup that lets the pointer through; one without
// a group counts.
bool CommonUI::IsWindow(const Node& view) {
    const CanvasGroup* group = view.FindComponent<CanvasGroup>();
    return !group || group->blocksPointer;
}
