#pragma once

#include "shell/ui/UIWindow.h"

class Text;
class UITabLoad;

/// The circus window, whose tabs are development, publicity and the report.
class UICircusDev : public UIWindow {
public:
    /// For a new park level. The frame shows nothing that depends on it.
    void RefreshUI() {}
    /// Does nothing before the tab is loaded: it then fills itself.
    void RefreshDevTab();

    Ref<UITabLoad> tabLoad;
    Ref<Text> textPublic;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnClosed() override;
};
