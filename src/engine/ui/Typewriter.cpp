/*
 * Counts characters up by elapsed time and shows that many through the label's visibleCharacters.
 * The full text is set at once, so letters do not move to another line while it is revealed.
 */
#include "engine/ui/Typewriter.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

template class ComponentType<Typewriter>;

void Typewriter::Play(std::string_view text) {
    _label->SetText(text);
    _label->visibleCharacters = 0;
    _typed = 0;
    _isTyping = true;
}

void Typewriter::Finish() {
    // Cleared before the signal, so a listener may call Play for the next text.
    if (!std::exchange(_isTyping, false)) return;
    _label->visibleCharacters = SIZE_MAX;
    onCompleted();
}

void Typewriter::Bind(Fields& fields) {
    BIND_FIELDS(fields, _speed);
    _label = GetNode().GetComponent<Text>();
    if (!_label) fields.GetElement().Fail("needs a Text on its node");
}

void Typewriter::Update() {
    if (!_isTyping) return;
    _typed += _speed * Time::Delta();
    _label->visibleCharacters = static_cast<size_t>(_typed);
    if (_label->visibleCharacters >= _label->GetTextLayout().GetLetters().size()) Finish();
}
