/*
 * Switches between tabs and loads a tab's view when it is first selected. A click passes
 * OnValidHandle and goes to SetCurrentIndex, which wires the buttons if needed, refreshes what is
 * visible, requests the view and then signals OnTabChanged. Loaded views stay in _tabContents and
 * are only hidden afterwards.
 */
#include "shell/ui/widgets/UITabLoad.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "shell/boot/GameLoader.h"
#include "shell/config/LocalizationConfig.h"

template class ComponentType<UITabLoad>;

void UITabLoad::SetCurrentIndex(int index) {
    if (std::exchange(_currentIndex, index) == index) return;
    // A selection can come before Start. The index is already stored, so Init does not fall back
    // to tab 0.
    Init();
    Refresh();
}

Ref<Node> UITabLoad::GetCurrentObject() const {
    const auto found = _tabContents.find(_currentIndex);
    return found == _tabContents.end() ? nullptr : found->second;
}

void UITabLoad::Bind(Fields& fields) {
    BIND_FIELDS(fields, buttons, imageObjs, loadPaths, anchor);
}

void UITabLoad::Init() {
    // Runs once, even when it gives up here for a missing anchor or unequal lists.
    if (std::exchange(_isInited, true) || !anchor || buttons.size() != imageObjs.size()) return;
    for (int tab = 0; tab < std::ssize(buttons); ++tab) {
        buttons[tab]->onClick.Add(this, [this, tab] {
            if (!OnValidHandle || OnValidHandle(tab)) SetCurrentIndex(tab);
        });
    }
    if (_currentIndex == -1) SetCurrentIndex(0);
}

void UITabLoad::Refresh() {
    for (int tab = 0; tab < std::ssize(buttons); ++tab) buttons[tab]->GetNode().SetActive(tab != _currentIndex);
    for (int tab = 0; tab < std::ssize(imageObjs); ++tab) imageObjs[tab]->SetActive(tab == _currentIndex);
    for (const auto& [tab, content] : _tabContents) content->SetActive(tab == _currentIndex);
    LoadTab(_currentIndex);
    OnTabChanged(*this);
}

void UITabLoad::LoadTab(int tab) {
    if (tab < 0 || tab >= std::ssize(loadPaths) || loadPaths[tab].empty()) return;
    // A tab already loading or loaded is not requested again, so switching back and forth gives
    // one view.
    if (!_requestedTabs.insert(tab).second) return;
    const auto onLoaded = [this, tab](const Template* content, const std::string& path) {
        if (!content) throw std::runtime_error("a tab has no template at " + path);
        OnTabLoaded(tab, *content);
    };
    GameLoader::LoadObject<Template>(loadPaths[tab], {this, onLoaded});
}

void UITabLoad::OnTabLoaded(int tab, const Template& content) {
    const Ref<Node> view = _tabContents[tab] = content.Instantiate(anchor);
    // The player may have moved to another tab during the load.
    view->SetActive(tab == _currentIndex);
    LocalizationConfig::Instance().ReplaceUIString(view);
}
