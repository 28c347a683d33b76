#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// Saves and quits when the back key is pressed twice in quick succession.
class GameQuit : public Component {
protected:
    void Update() override { ExitDetection(); }

private:
    void ExitDetection();

    /// The game time of a first press that still counts.
    std::optional<double> _lastDownTime;
};
