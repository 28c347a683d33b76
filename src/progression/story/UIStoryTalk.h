#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

class Button;
class Image;
class Typewriter;

/// One line of a story, typed out beside its speaker, who stands on the left or on the right.
class UIStoryTalk : public Component {
public:
    static constexpr const char* HEAD_POS_LEFT = "left";
    static constexpr const char* HEAD_POS_RIGHT = "right";

    /// Chooses the side that `SetNPC` and `SetDialog` fill.
    void SetPos(std::string pos);
    void SetNPC(const std::string& npcTexPath);
    void SetDialog(std::string_view content);
    /// Completes the line, or asks for the next when it is complete.
    void OnClickScreen();
    void OnClickSkip();

    Ref<Node> objLeft;
    Ref<Node> objRight;
    Ref<Image> imageLeft;
    Ref<Image> imageRight;
    Ref<Button> btnScreen;
    Ref<Typewriter> textDialogLeft;
    Ref<Typewriter> textDialogRight;
    Ref<Button> btnSkip;

protected:
    void Bind(Fields& fields) override;
    void Start() override;

private:
    bool IsLeft() const { return _posEnum == HEAD_POS_LEFT; }
    Typewriter& GetTypewriter() const;

    std::string _posEnum = HEAD_POS_RIGHT;
};
