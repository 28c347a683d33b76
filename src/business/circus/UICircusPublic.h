#pragma once

#include "shell/ui/UIWindow.h"

class UITabCircusPublic;

/// The publicity window: the publicity tab on its own.
class UICircusPublic : public UIWindow {
public:
    Ref<UITabCircusPublic> uiPublic;

protected:
    void Bind(Fields& fields) override;
    void OnClosed() override;
};
