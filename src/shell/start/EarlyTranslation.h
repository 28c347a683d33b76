#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Translates its node's label on the start page, which is shown before the translation table is loaded.
class EarlyTranslation : public Component {
protected:
    void Bind(Fields& fields) override;
    void Start() override;

private:
    std::string _english;
};
