#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Animation;

/// Plays a window's opening or closing clip and calls back when it has ended.
class UIAnimationEffect : public Component {
public:
    /// Ignored, callback and all, while the same clip plays or when there is no such clip.
    void CallOpen(Callback<> onOpen) { Play(animOpenName, _isOpening, std::move(onOpen)); }
    void CallClose(Callback<> onClose) { Play(animCloseName, _isClosing, std::move(onClose)); }

    Ref<Animation> animObj;
    std::string animOpenName;
    std::string animCloseName;

protected:
    void Bind(Fields& fields) override;

private:
    void Play(const std::string& clip, bool& isPlaying, Callback<> onEnd);

    bool _isOpening = false;
    bool _isClosing = false;
};
