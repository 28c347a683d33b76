#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

class Button;
class Graphic;
class Image;
class Typewriter;

/// The tutorial's talk box: a speaker on either side, and a line that types itself. The step closes it.
class UIGuideTalk : public Component {
public:
    static constexpr std::string_view HEAD_POS_LEFT = "left";
    static constexpr std::string_view HEAD_POS_RIGHT = "right";

    /// Any other side hides both halves.
    void SetPos(std::string pos);
    void SetNPC(std::string_view npcTexPath);
    void SetDialog(std::string_view content);

    /// Makes the backdrop black, with an alpha from 0 to 255.
    void SetBackdrop(int alpha);
    /// Taps reach the game under the talk from now on, and none closes it.
    void PassTapsThrough();
    /// Stands above the HUD's goal strip, clear of its words. It moves once: to the top of the screen for a control in
    /// the lower half, or down over the HUD's buttons for a place in the park that it would hide.
    void KeepClearOf(const Node& target);
    /// Whether the speaker or the box covers any of a rectangle in screen pixels.
    bool Hides(const Rect& place) const;

    Ref<Node> objLeft;
    Ref<Node> objRight;
    Ref<Image> imageLeft;
    Ref<Image> imageRight;
    Ref<Typewriter> textDialogLeft;
    Ref<Typewriter> textDialogRight;
    Ref<Button> btnScreen;

protected:
    void Bind(Fields& fields) override;
    void Update() override;

private:
    bool IsLeft() const { return _posEnum == HEAD_POS_LEFT; }
    Typewriter& GetTypewriter() const { return IsLeft() ? *textDialogLeft : *textDialogRight; }
    void OnClickScreen();

    std::string _posEnum{HEAD_POS_RIGHT};
    Ref<Graphic> _backdrop;
    /// All but the backdrop, and its places when it has moved.
    Ref<Node> _box;
    Ref<Node> _middlePlace;
    Ref<Node> _upperPlace;
    Ref<Node> _lowerPlace;
    /// Where a target in the park was in the last frame.
    Rect _lastTargetPlace;
    /// Invites the tap that goes on.
    Ref<Node> _nextMark;
};
