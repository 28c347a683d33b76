/*
 * Replaces a label's text with the bound `_english` at Start unless the game's language is
 * Chinese, which leaves the label as it is.
 */
#include "shell/start/EarlyTranslation.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "shell/GlobalData.h"

template class ComponentType<EarlyTranslation>;

void EarlyTranslation::Bind(Fields& fields) {
    BIND_FIELDS(fields, _english);
}

void EarlyTranslation::Start() {
    if (!GlobalData::Instance().IsChinese()) GetNode().GetComponentInChildren<Text>()->SetText(_english);
}
