#pragma once

#include "framework/module/Processor.h"
#include "framework/module/WaitingModuleEvent.h"

class UIStartPage;

/// Shows the start page, and from the first tap keeps the screen covered until the park is ready.
class StartMenuProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;

private:
    void HandleEnterStartMenu();
    void OnStartPageLoad(Node& page);
    void OnStartPageClick();
    void OnEnterLoading();
    void HandleStartLoadingClose();

    Ref<UIStartPage> _startPage;
    WaitingModuleEvent _parkReady;
};
