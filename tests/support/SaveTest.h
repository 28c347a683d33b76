#pragma once

#include "support/ShellTest.h"

/// The save and the owner of its "Player" record, on the fixture tables, with the layers for the save's alerts but
/// without the rest of the game.
class SaveTest : public ShellTest {
protected:
    /// Starts the application again, as after a crash, and reads the save.
    void Launch();
    void WriteSave(std::string_view key, std::string_view record) const;
};
