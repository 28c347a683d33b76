/*
 * Shows one spoken line and turns taps into progress. SetPos chooses the half that SetNPC,
 * SetDialog and Hides then work on, so it has to come first. A tap only announces
 * On_Dialog_Closed; the listening step then asks GuideProcessor to remove the view.
 */
#include "progression/guide/UIGuideTalk.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Typewriter.h"
#include "progression/guide/GuideEvents.h"
#include "progression/guide/GuideProcessor.h"
#include "shell/ui/widgets/UIModelBlind.h"

template class ComponentType<UIGuideTalk>;

void UIGuideTalk::SetPos(std::string pos) {
    _posEnum = std::move(pos);
    objLeft->SetActive(IsLeft());
    objRight->SetActive(_posEnum == HEAD_POS_RIGHT);
}

void UIGuideTalk::SetNPC(std::string_view npcTexPath) {
    (IsLeft() ? imageLeft : imageRight)->SetSprite(npcTexPath);
}

void UIGuideTalk::SetDialog(std::string_view content) {
    GetTypewriter().Play(content);
}

void UIGuideTalk::SetBackdrop(int alpha) {
    // Only the low eight bits count: 128 gives about 0.5, and 256 wraps round to 0.
    _backdrop->color = {0, 0, 0, static_cast<float>(static_cast<uint8_t>(alpha)) / 255};
}

void UIGuideTalk::PassTapsThrough() {
    btnScreen->SetEnabled(false);
    _backdrop->SetEnabled(false);
}

void UIGuideTalk::KeepClearOf(const Node& target) {
    if (_box->GetParent() != _middlePlace) return;
    const Rect place = target.GetWorldRect();
    if (!target.GetComponentInParent<UIModelBlind>()) {
        if (place.Center().y < Canvas::GetPixelRect().Center().y) _box->SetParent(_upperPlace);
        return;
    }
    // What lies in the park is brought to the middle by the camera, and is only passing until it comes to rest.
    const bool isAtRest = std::exchange(_lastTargetPlace, place) == place;
    // Rest means the same rectangle in two calls running, so this method has to be called
    // repeatedly: with centres at 300, 320 and 320, the box can move on the third call.
    if (isAtRest && Hides(place)) _box->SetParent(_lowerPlace);
}

bool UIGuideTalk::Hides(const Rect& place) const {
    const Node& speaker = (IsLeft() ? imageLeft : imageRight)->GetNode();
    return place.Overlaps(_box->GetWorldRect()) || place.Overlaps(speaker.GetWorldRect());
}

void UIGuideTalk::Bind(Fields& fields) {
    BIND_FIELDS(fields, objLeft, objRight, imageLeft, imageRight, textDialogLeft, textDialogRight, btnScreen);
    BIND_FIELDS(fields, _backdrop, _box, _middlePlace, _upperPlace, _lowerPlace, _nextMark);
    btnScreen->onClick.Add(this, &UIGuideTalk::OnClickScreen);
}

void UIGuideTalk::Update() {
    // Once PassTapsThrough has disabled the button, the mark stays hidden, as no tap would go on.
    _nextMark->SetActive(btnScreen->IsEnabled() && !GetTypewriter().IsTyping());
}

void UIGuideTalk::OnClickScreen() {
    // A tap on a line that is still typing only completes it; it takes another to go on.
    if (GetTypewriter().IsTyping()) return GetTypewriter().Finish();
    ASEvent event(GuideEvent::On_Dialog_Closed);
    GuideProcessor::eventCenter().DispatchEvent(event);
}
