#include "shell/ui/widgets/StarRow.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

template class ComponentType<StarRow>;

void StarRow::SetStars(int filled) {
    SetStars(filled, static_cast<int>(_stars.size()));
}

void StarRow::SetStars(int filled, int total) {
    for (int i = 0; i < std::ssize(_stars); ++i) {
        _stars[i]->sprite = i < filled ? _full : _empty;
        _stars[i]->GetNode().SetActive(i < total);
    }
}

void StarRow::Bind(Fields& fields) {
    BIND_FIELDS(fields, _full, _empty);
    _stars = GetNode().GetComponentsInChildren<Image>();
}
