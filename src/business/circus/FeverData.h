#pragma once

#include <map>
#include <string>
#include <string_view>

#include "business/circus/FeverSaveData.h"
#include "framework/singleton/MonoSingleton.h"

/// Each scene's fever gauge and its last fever. A fever ends by the clock alone, and with the run. The points are
/// lost with the run too, once the player has had a fever: until then they are saved, so that the lesson that asks for
/// the first fever can be finished in visits shorter than it takes to fill the gauge.
class FeverData : public MonoSingleton<FeverData> {
public:
    static constexpr int FEVER_NONE = 0;
    static constexpr int FEVER_NORMAL = 1;
    static constexpr int FEVER_DOUBLE = 2;
    /// With the cash feature on, one fever in so many asks for a video.
    static constexpr int FEVER_AD_TIMES = 3;

    /// Seconds.
    static float GetFeverTime() { return 60; }
    /// The points from which a fever can start.
    static int GetNormalFeverValue(std::string_view sceneName);
    /// The points of a full gauge, which starts a double fever.
    static int GetDoubleFeverValue(std::string_view sceneName);

    /// Stops at a full gauge, except for a scene's very first points.
    void AddFeverValue(std::string_view sceneName, int addValue);
    int GetFeverValue(std::string_view sceneName) const;
    /// Spends all the points, however few.
    void StartFever(std::string_view sceneName);
    int GetFeverStatus(std::string_view sceneName) const;
    bool IsCurrentSceneInFever() const;
    /// Falls from 1 to 0 during a fever, and on below 0 after it. 0 before the first.
    float GetFeverRemainRate(std::string_view sceneName) const;

    /// Empty once the player has had a fever.
    FeverSaveData GetPointsToSave() const;
    /// Nothing once the player has had a fever. A gauge is never fuller than its park level allows.
    void RestorePoints(const FeverSaveData& saved);

private:
    struct Fever {
        int kind;
        /// In shared real time.
        float start;
        float end;
    };

    std::map<std::string, int, std::less<>> _feverMap;
    std::map<std::string, Fever, std::less<>> _lastFevers;
};
