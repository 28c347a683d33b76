#pragma once

#include <string_view>

#include "engine/assets/Template.h"
#include "shell/config/LocalizationConfig.h"

/// A new part of a window, such as a cell, with its labels translated. Throws when there is no such template.
template <typename View>
Ref<View> InstantiateView(std::string_view path, Ref<Node> parent) {
    Ref<View> view = Instantiate<View>(path, std::move(parent));
    LocalizationConfig::Instance().ReplaceUIString(&view->GetNode());
    return view;
}
