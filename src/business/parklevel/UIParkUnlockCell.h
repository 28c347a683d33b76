#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Button;
class Text;
struct UnlockConfigData;

/// One function that a park level has unlocked, with a button that leads to it if it has a window.
class UIParkUnlockCell : public Component {
public:
    void SetData(const UnlockConfigData& cfg);

    Ref<Text> textContent;
    Ref<Button> btnJump;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickJump();

    /// Each is named after the id of its function.
    std::vector<Ref<Node>> _icons;
    const UnlockConfigData* _cfg = nullptr;
};
