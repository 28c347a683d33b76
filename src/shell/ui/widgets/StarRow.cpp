/*
 * Shows a rating by activating the first nodes of a row and hiding the rest.
 */
#include "shell/ui/widgets/StarRow.h"

#include "engine/assets/Fields.h"

template class ComponentType<StarRow>;

namespace {

void ShowFirst(const std::vector<Ref<Node>>& stars, int count) {
    // A count of zero or less hides the whole row, and one above its size shows it all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

}  // namespace

void StarRow::SetStars(int filled) {
    ShowFirst(_full, filled);
}

void StarRow::SetStars(int filled, int total) {
    // Capped, so 5 filled of 3 lights no more than 3 stars.
    ShowFirst(_full, std::min(filled, total));
    ShowFirst(_empty, total);
}

void StarRow::Bind(Fields& fields) {
    BIND_FIELDS(fields, _full, _empty);
}
