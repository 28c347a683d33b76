#pragma once

#include <optional>

#include "engine/platform/RewardedVideoService.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

/// The poster in motion that stands in for a video, with its countdown and its skip button.
class UIPosterVideo : public Component {
public:
    /// Empty while it plays.
    std::optional<VideoResult> GetResult() const { return _result; }

    Ref<Button> btnSkip;
    Ref<Text> textCountdown;
    Ref<Image> imageCountdown;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    /// In seconds of game time, so that time in the background does not count as watched.
    float _duration = 5;
    float _elapsed = 0;
    std::optional<VideoResult> _result;
};
