#pragma once

#include "framework/module/Processor.h"

/// Owns the "Player" record of the save, and notices when a new day begins.
class PlayerProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;
    void Update() override;

private:
    static constexpr float _CHECK_ONLINE_INTERVAL = 30;

    void ReadRecord();
    void WriteRecord();

    float _lastOnlineTime = -_CHECK_ONLINE_INTERVAL;
};
