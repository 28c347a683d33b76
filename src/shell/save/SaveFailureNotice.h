#pragma once

#include "engine/core/Callback.h"
#include "shell/save/SaveFile.h"

/// Tells the player that the game cannot save, and why: once when saving starts to fail, not again until a save has
/// got through, and at a quit whose final save fails. Also that the save cannot be opened at all.
class SaveFailureNotice {
public:
    /// In an alert, which `closed` follows.
    static void TellUnopenable(const UnopenableSave& failure, Callback<> closed);
    /// In a box of the desktop's own, since the game's window is going away with the progress since the last save, and
    /// in the log.
    static void WarnOfLossAtQuit(const SaveOutcome& failure);

    /// Shows an alert for the first failure of the run, and for the first after a write that got through.
    void Hear(const SaveOutcome& outcome);

private:
    bool _isFailing = false;
};
