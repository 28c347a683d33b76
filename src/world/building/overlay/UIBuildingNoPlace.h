#pragma once

#include "engine/scene/Component.h"

class Button;
class UIModelBlind;

/// The marker over a slot that is bought but empty. It leads to the selection window.
class UIBuildingNoPlace : public Component {
public:
    Ref<Button> btnPlace;
    Ref<UIModelBlind> modelBlind;
    int slotIndex = 0;

protected:
    void Bind(Fields& fields) override;

private:
    void OnClickPlace() const;
};
