#pragma once

#include "shell/save/SaveFile.h"

/// Tells the player that the game cannot save, and why: once when saving starts to fail, and not again until a save
/// has got through.
class SaveFailureNotice {
public:
    void Hear(const SaveOutcome& outcome);

private:
    bool _isFailing = false;
};
