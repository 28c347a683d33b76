#pragma once

#include <map>
#include <string>

#include "framework/module/Processor.h"

struct MEvent_CircusFeverStart;

/// Fills the fever gauge and keeps it in the save until the first fever. Sets the park's pace when a fever starts and
/// ends.
class CircusFeverProcessor : public Processor {
protected:
    EventRoutes listenModuleEvents() override;
    void Update() override;

private:
    void StartFever(const MEvent_CircusFeverStart& event);

    /// The scene entered last; empty before the first.
    std::string _curSceneName;
    /// By scene: whether it was in a fever in the last frame.
    std::map<std::string, bool> _feverMap;
};
