/*
 * Keeps a clamped value and shows it through the anchors of the fill and the handle. Drags and
 * code both go through SetValue, which updates the nodes before it signals.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"

template class ComponentType<Slider>;

void Slider::SetValue(float value) {
    // The comparison is false for not a number, which a drag over a track of zero width can give,
    // so that becomes 0 too.
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (std::exchange(_value, value) == value) return;
    ShowValue();
    onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable) return;
    const Node& track = *_handle->GetParent();
    const Rect rect = track.GetRect();
    SetValue((track.InverseTransformPoint(Vec3(event.position, 0)).x - rect.min.x) / rect.Size().x);
}

void Slider::Bind(Fields& fields) {
    Control::Bind(fields);
    BIND_FIELDS(fields, _fill, _handle, _value);
}

void Slider::ShowValue() {
    if (_fill) {
        Layout layout = _fill->GetLayout();
        layout.anchorMin.x = 0;
        layout.anchorMax.x = _value;
        _fill->SetLayout(layout);
        _fill->SetActive(_value > 0);
    }
    if (_handle) {
        Layout layout = _handle->GetLayout();
        layout.anchorMin.x = layout.anchorMax.x = _value;
        _handle->SetLayout(layout);
    }
}
