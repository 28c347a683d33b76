#pragma once

#include "engine/scene/Node.h"

/// The ground of a slot, `<SlotGround index="3"/>`. It shows the one of its children "locked", "empty" and "built" that
/// fits the slot's record, and stays as authored while there is no such record.
class SlotGround : public Component {
protected:
    void Bind(Fields& fields) override;
    void Update() override;

private:
    int _index = 0;
    Ref<Node> _locked;
    Ref<Node> _empty;
    Ref<Node> _built;
};
