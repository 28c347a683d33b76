/*
 * Shows a story line on one of two sides and turns taps into events for the story's processor.
 * `SetPos` has to come first, because the picture, the text and the typing check all follow the
 * side it stores.
 */
#include "progression/story/UIStoryTalk.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Typewriter.h"
#include "framework/module/ModuleEventManager.h"
#include "progression/story/StoryEvents.h"

template class ComponentType<UIStoryTalk>;

void UIStoryTalk::SetPos(std::string pos) {
    _posEnum = std::move(pos);
    // Switching both objects each time hides the previous speaker when the side changes.
    objLeft->SetActive(_posEnum == HEAD_POS_LEFT);
    objRight->SetActive(_posEnum == HEAD_POS_RIGHT);
}

void UIStoryTalk::SetNPC(const std::string& npcTexPath) {
    (IsLeft() ? imageLeft : imageRight)->SetSprite(npcTexPath);
}

void UIStoryTalk::SetDialog(std::string_view content) {
    GetTypewriter().Play(content);
}

void UIStoryTalk::OnClickScreen() {
    // The first tap on an unfinished line only completes it; the next one moves the story on.
    if (GetTypewriter().IsTyping()) {
        GetTypewriter().Finish();
    } else {
        Dispatch(MEvent_StoryNext{});
    }
}

void UIStoryTalk::OnClickSkip() {
    Dispatch(MEvent_StorySkip{});
}

void UIStoryTalk::Bind(Fields& fields) {
    BIND_FIELDS(fields, objLeft, objRight, imageLeft, imageRight, btnScreen, textDialogLeft, textDialogRight, btnSkip);
}

// Uses the buttons that `Bind` fills in, so it relies on that having happened.
void UIStoryTalk::Start() {
    btnScreen->onClick.Add(this, &UIStoryTalk::OnClickScreen);
    btnSkip->onClick.Add(this, &UIStoryTalk::OnClickSkip);
}

Typewriter& UIStoryTalk::GetTypewriter() const {
    return IsLeft() ? *textDialogLeft : *textDialogRight;
}
