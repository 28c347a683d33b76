#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Gives the label on its node, or the first one below it, its English, for a screen that shows before the translation
/// table has loaded or when it cannot: the start page and the alert that some tables are broken.
class EarlyTranslation : public Component {
protected:
    void Bind(Fields& fields) override;
    void Start() override;

private:
    std::string _english;
};
