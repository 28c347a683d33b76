#pragma once

#include "engine/scene/Component.h"

/// Starts the game from the first scene, and saves on a pause or a quit.
class GameInit : public Component {
public:
    /// Has every record written to the save file before it returns. Nothing happens before the save has been read.
    static void SaveNow();

protected:
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveNow(); }
};
