#pragma once

#include "engine/scene/Component.h"

class RecyclingList;

/// The development tab: a list of the current scene's branches.
class UITabCircusDev : public Component {
public:
    void RefreshUI();

    Ref<RecyclingList> scrollRect;

protected:
    void Bind(Fields& fields) override;
    void Start() override { RefreshUI(); }

private:
    bool _isInited = false;
};
