#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

class Button;
class Template;

/// A tab bar that loads each tab's view on the first visit.
class UITabLoad : public Component {
public:
    /// Whether the player may select that tab. It may capture the window that holds the bar.
    using ValidHandle = std::function<bool(int)>;

    /// -1 before the first selection.
    int CurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int index);
    /// Empty while the current tab's view is not loaded.
    Ref<Node> GetCurrentObject() const;

    /// Each tab has a button, shown while it is not selected, and an object that is shown while it is.
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Node>> imageObjs;
    /// A tab with no path, or an empty one, has no view to load.
    std::vector<std::string> loadPaths;
    ValidHandle OnValidHandle;
    Signal<UITabLoad&> OnTabChanged;
    /// The parent of the loaded views.
    Ref<Node> anchor;

protected:
    void Bind(Fields& fields) override;
    void Start() override { Init(); }

private:
    void Init();
    void Refresh();
    void LoadTab(int tab);
    void OnTabLoaded(int tab, const Template& content);

    int _currentIndex = -1;
    std::map<int, Ref<Node>> _tabContents;
    /// Those that are loading or loaded.
    std::set<int> _requestedTabs;
    bool _isInited = false;
};
