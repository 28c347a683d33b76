#pragma once

#include <string>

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

    Ref<Graphic> imageBg;
    Ref<Text> textContent;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    /// A toast mostly answers a tap, and would otherwise hide a button near its place under the finger that tapped it.
    void StandClearOfTheFinger();
    void SetAlpha(float alpha);

    float _startTime = 0;
    float _toastTimeSec = 0;
    /// The end of the fade, counted from the start.
    float _fadeOutTime = 0;
    bool _isRunning = false;
};
