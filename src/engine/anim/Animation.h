#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

struct Clip;
struct ClipSet;
struct Track;

/// Plays named clips on its node and the descendants. See docs/templates.md.
///
/// Time and events always run. A model is posed only when it is about to be drawn, so game logic must not read the
/// nodes that its clips move. The UI, where touches depend on the pose, is posed every frame.
class Animation : public Component {
public:
    /// Throws for an unknown clip. A loop that is already playing goes on, and one loop takes over the phase of
    /// another, so that a ride changes pace without a jump. `onEnd` is dropped if another clip starts first.
    void Play(std::string_view name, Callback<> onEnd = nullptr);
    /// Holds the present pose.
    void Stop();
    bool HasClip(std::string_view name) const;
    /// In seconds. Throws for an unknown clip.
    float GetLength(std::string_view name) const;
    bool IsPlaying() const { return _playing; }
    /// The clip last started, or an empty name.
    std::string_view GetClipName() const;
    void SetSpeed(float speed) { _speed = speed; }

    /// For the renderer: brings up to date the poses of the models whose bounding sphere passes the test.
    static void PoseVisible(const std::function<bool(Vec3 center, float radius)>& isVisible);

    /// Gets the name of each `<event>` that the clip passes.
    Signal<std::string_view> onEvent;

private:
    friend class Application;

    /// A node that some clip moves.
    struct Joint {
        Ref<Node> node;
        Pose rest;
        Pose posed;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    static void AdvanceAll(float delta);

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<size_t> AddJoints(std::string_view path);
    const Clip& RequireClip(std::string_view name) const;
    void Advance(float delta);
    void ApplyPose();
    static void ApplyTrack(const Track& track, Vec4 value, Joint& joint);

    std::shared_ptr<const ClipSet> _clips;
    std::vector<Joint> _joints;
    /// The joints that each node path of the clips stands for.
    std::vector<std::vector<size_t>> _jointsByPath;
    const Clip* _autoplay = nullptr;
    const Clip* _clip = nullptr;
    Callback<> _onEnd;
    /// The fraction of the clip that has played.
    float _progress = 0;
    float _speed = 1;
    float _radius = 20;
    /// Tells a callback's caller that the callback started or stopped a clip.
    unsigned _playCount = 0;
    size_t _nextEvent = 0;
    bool _playing = false;
    bool _justStarted = false;
    bool _isInterface = false;
    bool _poseIsStale = false;
};
