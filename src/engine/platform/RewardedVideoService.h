#pragma once

#include <string>
#include <vector>

enum class VideoResult { Failed, Skipped, Finished };

class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;

    virtual void OnVideoReady(const std::string& placement) = 0;
    virtual void OnVideoError(const std::string& message) = 0;
    virtual void OnVideoStarted(const std::string& placement) = 0;
    virtual void OnVideoFinished(const std::string& placement, VideoResult result) = 0;
};

/// Plays the videos that the player watches for a reward. Notices come on the main thread.
class RewardedVideoService {
public:
    /// The running application's.
    static RewardedVideoService& Current();

    virtual ~RewardedVideoService() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, bool loadPerPlacement) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual bool IsShowing() const = 0;
    /// The application calls this once a frame.
    virtual void Update() {}

    /// A listener removes itself before it is destroyed.
    void AddListener(RewardedVideoListener* listener) { _listeners.push_back(listener); }
    void RemoveListener(RewardedVideoListener* listener) { std::erase(_listeners, listener); }

protected:
    void NotifyReady(const std::string& placement);
    void NotifyError(const std::string& message);
    void NotifyStarted(const std::string& placement);
    void NotifyFinished(const std::string& placement, VideoResult result);

private:
    template <typename Notice, typename... Args>
    void Notify(Notice notice, Args... args);

    std::vector<RewardedVideoListener*> _listeners;
};
