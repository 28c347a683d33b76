#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Graphic;
class Text;

/// A short message that shows itself on the loading layer, fades and goes.
class Toast : public Component {
public:
    /// Out of 255.
    static constexpr float START_ALPHA = 180;

    /// Fully shown for `toastTimeSec` seconds, then fading for `fadeOutTime`.
    void Show(const std::string& content, float toastTimeSec, float fadeOutTime);
    /// For a toast that a tap raised, at that tap's screen point: it stands clear of the finger, whose button it would
    /// otherwise hide.
    void AnswerTapAt(Vec2 tap) { _tap = tap; }

    Ref<Graphic> imageBg;
    Ref<Text> textContent;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void StandClearOfTheFinger();
    void SetAlpha(float alpha);

    float _startTime = 0;
    float _toastTimeSec = 0;
    /// The end of the fade, counted from the start.
    float _fadeOutTime = 0;
    bool _isRunning = false;
    std::optional<Vec2> _tap;
};
