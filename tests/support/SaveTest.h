#pragma once

#include "support/EngineTest.h"

/// The save and the owner of its "Player" record, on the fixture tables, without the rest of the game.
class SaveTest : public EngineTest {
protected:
    /// Starts the application again, as after a crash, and reads the save.
    void Launch();
    void WriteSave(std::string_view key, std::string_view record) const;
};
