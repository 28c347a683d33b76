#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

class Text;
class Typewriter;
class UIModelBlind;

/// A speech bubble that follows its speaker and types out one line.
class UIChatBubble : public Component {
public:
    /// Puts the bubble on top of the world layer, over `speaker` by an offset in canvas units.
    void ShowOver(Ref<Node> speaker, Vec2 offset);
    void Hide();
    bool IsOver(const Node& speaker) const;

    /// `remainTime` is the bubble's life in seconds for each character. `callback` is for `CallHide`.
    void SetContent(float remainTime, std::string_view content, Callback<> callback);
    /// Whether it is shown although its time is up or its speaker is out of sight.
    bool CanHide(float curTime) const;
    void CallHide();

    Ref<Text> textContent;
    Ref<UIModelBlind> modelBlind;
    /// Real seconds since start-up.
    float startTime = 0;

protected:
    void Bind(Fields& fields) override;
    void LateUpdate() override;

private:
    /// Whether its words are on the screen.
    bool IsShown() const;
    bool CoversAnEarlierLine() const;

    Ref<Typewriter> _typewriter;
    /// Hidden while the bubble would cover a line that came before it.
    Ref<Node> _body;
    float _remainTime = 0;
    Callback<> _onHide;
};
