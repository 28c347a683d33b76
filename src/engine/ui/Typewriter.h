#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Text.h"

/// Reveals the `Text` of its node one character after another.
class Typewriter : public Component {
public:
    /// Also after `Finish`.
    Signal<> onCompleted;

    void Play(std::string_view text);
    bool IsTyping() const { return _isTyping; }
    /// Shows the rest at once.
    void Finish();

protected:
    void Bind(Fields& fields) override;
    void Update() override;

private:
    Ref<Text> _label;
    /// Characters a second.
    float _speed = 40;
    float _typed = 0;
    bool _isTyping = false;
};
