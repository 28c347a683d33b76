#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

/// One line that the player types after tapping it.
class InputField : public Control {
public:
    InputField() { _sink = 0; }

    /// For changes made by code too.
    Signal<const std::string&> onValueChanged;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    void OnSelect(const PointerEvent&) override { SetFocused(interactable); }
    void OnUpdateSelected(const PointerEvent&) override;
    void OnDeselect(const PointerEvent&) override { SetFocused(false); }

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override { Show(); }
    void OnDisable() override;

private:
    void SetFocused(bool focused);
    void Show();

    /// Aligned to the left.
    Ref<Text> _label;
    Ref<Node> _placeholder;
    /// A child of the label, anchored at its left.
    Ref<Node> _caret;
    std::string _text;
    int _characterLimit = 32;
    bool _isFocused = false;
};
