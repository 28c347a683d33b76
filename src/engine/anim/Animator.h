#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Plays one of two clips of its node's `Animation` whenever a boolean parameter changes. It starts false.
class Animator : public Component {
public:
    /// Throws for another parameter's name.
    void SetBool(std::string_view parameter, bool value);

private:
    void Bind(Fields& fields) override;

    std::string _parameter;
    std::string _whenTrue;
    std::string _whenFalse;
    bool _value = false;
};
