#pragma once

#include <memory>

#include "framework/module/Processor.h"
#include "shell/save/SaveDataProxy.h"
#include "shell/save/SaveFailureNotice.h"

/// Reads the save at the start. From then on it writes changes in the background, at most every 30 seconds, and on the
/// main thread when asked to save at once.
class SaveProcessor : public Processor {
public:
    /// The save has been read or created. Until then there is nothing to save.
    static bool IsInited();
    /// Throws for a record that its owner could not read. Finding out first means no game is half old and half new.
    static void RequireReadable(const SaveDictionary& records);

protected:
    EventRoutes listenModuleEvents() override;
    void Update() override;
    void OnQuit() override;

private:
    /// Work that is asked for often and done seldom.
    struct DelayedWork {
        static constexpr float _SAVE_INTERVAL = 30;

        bool isDirty = false;
        float lastTime = -1;

        /// True when the work is due, which then counts as done.
        bool Take(float now);
    };

    /// How a write ended, on either thread.
    void Hear(const SaveOutcome& outcome);
    void HandleInitSave();
    /// Nothing when there is no save, or a damaged one, which is set aside. Throws `UnopenableSave`.
    std::optional<SaveDictionary> ReadSave();
    /// Tells the player why, and quits when the player has read it. The save is neither read nor written in this run.
    void RefuseToStart(const UnopenableSave& failure);
    void HandleGameSave();
    void SaveInBackground();
    SaveSnapshot TakeSnapshot();

    DelayedWork _flush;
    DelayedWork _write;
    uint64_t _snapshotCount = 0;
    std::shared_ptr<SaveFile> _file = std::make_shared<SaveFile>();
    SaveDataProxy _saveProxy{_file};
    SaveFailureNotice _notice;
};
