#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

class Node;

/// The screens that every feature shares. Texts are shown as given, so callers translate them first.
namespace CommonUI {

/// Either button closes the box and then runs its callback. `needMask` puts a modal backdrop behind the box, and an
/// empty button text keeps the template's.
void ShowConfirm(std::string title, std::string content, bool needMask, Callback<> onConfirm, Callback<> onCancel = {},
                 std::string confirmText = {}, std::string cancelText = {});
/// The confirm box that offers a video.
void ShowADConfirm(std::string title, std::string content, bool needMask, Callback<> onConfirm,
                   Callback<> onCancel = {}, std::string confirmText = {}, std::string cancelText = {});
/// The alert template for a text that holds a folder or the system's words, which may be of any length.
inline constexpr const char* kFileAlertPath = "UI/Common/FileAlert";
/// `path` names another alert template, for a content that needs more room.
void ShowAlert(std::string title, std::string content, Callback<> closeCallback = {},
               const char* path = "UI/Common/Alert");
void ShowToast(std::string content, float toastTimeSec = 1.2f, float fadeOutTime = 1);

/// Blocks the screen until the returned id is closed. The mask shows the text of the oldest open request.
int ShowUIMask(std::string content);
void CloseUIMask(int id);

/// Hands a new, translated view to `callback`, which adds it to a layer. A missing template is logged instead.
/// A window that must not open twice is opened through `PopUpWindow`.
void LoadUI(const std::string& path, Callback<Node&> callback, bool needMask, bool needSfx);

/// Covers the screen for the load of a scene, unless it is covered already.
void ShowLoadingScene(std::string firstContent, Callback<> fadeInCallback);
/// `callback` runs when the cover is gone. It is dropped when the cover has not arrived yet.
void CloseLoading(Callback<> callback);

/// Opens the game's page in the store.
void ShowRate();

/// Whether a view template is still loading, other than those whose path contains `ignoreStr`.
bool HasUILoading(std::string_view ignoreStr = {});
/// Whether a window is open. An effect on the pop-up layer, such as the tap effect, lets every tap through and is none.
bool HasUIInPopUp();
/// Whether a view of the pop-up layer is a window rather than an effect.
bool IsWindow(const Node& view);

}  // namespace CommonUI
