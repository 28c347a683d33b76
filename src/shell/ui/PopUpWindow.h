#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"

/// A window that is open at most once, held by the processor that opens it:
///
///     PopUpWindow<UIAchievement> _window{"UI/achievement/UIAchievement"};
///     _window.Open([this](UIAchievement& view) { view.Refresh(_record); });
///     if (_window) _window->Refresh(_record);
template <typename View>
class PopUpWindow : public Object {
public:
    enum class Sound { Opening, None };
    enum class Mask { Loading, None };

    explicit PopUpWindow(std::string path, Sound sound = Sound::Opening, Mask mask = Mask::Loading)
        : _path(std::move(path)), _sound(sound), _mask(mask) {}

    /// Loads the view, puts it on the pop-up layer and hands it to `onOpened`, which may
    /// capture whoever holds this. Ignored, returning false, while the window is loading or open.
    bool Open(std::function<void(View&)> onOpened = {}) {
        if (IsLoadingOrOpen()) return false;
        _isLoading = true;
        CommonUI::LoadUI(_path, {this, [this, onOpened](Node& root) { Show(root, onOpened); }}, _mask == Mask::Loading,
                         _sound == Sound::Opening);
        return true;
    }

    /// Destroys the view, if it is open.
    void Close() {
        if (const Ref<View> view = std::exchange(_view, nullptr)) {
            LayerManager::uiContainer().RemovePopUp(view->GetNode());
        }
    }

    bool IsLoadingOrOpen() const { return _isLoading || _view; }
    /// Empty unless the window is open.
    Ref<View> Get() const { return _view; }
    explicit operator bool() const { return static_cast<bool>(_view); }
    View* operator->() const { return &*_view; }

private:
    void Show(Node& root, const std::function<void(View&)>& onOpened) {
        _isLoading = false;
        _view = root.GetComponent<View>();
        if (!_view) {
            root.Destroy();
            throw std::runtime_error(_path + " lacks its view component");
        }
        // On the canvas first, so that the view is filled at its real size.
        LayerManager::uiContainer().AddPopUp(root);
        if (onOpened) onOpened(*_view);
    }

    std::string _path;
    Sound _sound;
    Mask _mask;
    Ref<View> _view;
    bool _isLoading = false;
};
