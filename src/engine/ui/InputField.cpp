/*
 * Edits a line of text while focused. Each frame the typed characters are applied to a copy, which
 * `SetText` stores, shows and announces if it differs. `Show` brings label, placeholder and caret
 * in line with the text and the focus.
 */
#include "engine/ui/InputField.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

template class ComponentType<InputField>;

void InputField::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Show();
    onValueChanged(_text);
}

void InputField::OnUpdateSelected(const PointerEvent&) {
    if (!_isFocused) return;
    // Needed even without typing, to blink the caret.
    Show();
    std::string_view typed = Input::TypedText();
    if (typed.empty()) return;
    std::string text = _text;
    // Once the focus is lost, the rest of the typed text is dropped.
    while (!typed.empty() && _isFocused) {
        const char* start = typed.data();
        const char32_t character = Utf8::Take(typed);
        if (character == '\b') Utf8::PopBack(text);
        if (character == '\n') EventSystem::Instance().SetSelected(nullptr);
        // Counts characters, not bytes, and does so after a backspace has made room.
        const bool hasRoom = Utf8::Length(text) < static_cast<size_t>(_characterLimit);
        if (character >= ' ' && hasRoom) text.append(start, typed.data());
    }
    SetText(text);
}

void InputField::Bind(Fields& fields) {
    Control::Bind(fields);
    BIND_FIELDS(fields, _label, _placeholder, _caret, _text, _characterLimit);
    _label->isRich = false;
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (!_isFocused) return;
    EventSystem::Instance().SetSelected(nullptr);
    // Does nothing if deselecting has already ended the focus.
    SetFocused(false);
}

void InputField::SetFocused(bool focused) {
    if (std::exchange(_isFocused, focused) == focused) return;
    Device::Current().SetKeyboardShown(focused);
    Show();
}

void InputField::Show() {
    _label->SetText(_text);
    _placeholder->SetActive(_text.empty() && !_isFocused);
    // Visible for the first 0.6 of each second.
    _caret->SetActive(_isFocused && glm::fract(Time::SinceStartup()) < 0.6);
    _caret->SetAnchoredPosition({_label->GetTextLayout().GetSize().x, 0});
}
