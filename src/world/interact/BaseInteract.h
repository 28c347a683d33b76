#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

/// One occurrence of an interaction. It begins in the frame after it is made, and announces its own end.
class BaseInteract : public Component {
public:
    virtual void HandleSceneUnload() {}
    /// Takes away all that it shows. May be called more than once.
    virtual void Dispose() { _isDisposed = true; }

    /// One of `InteractType`.
    const int interactType;

protected:
    explicit BaseInteract(int type) : interactType(type) {}

    virtual void StartInteract() = 0;
    void Start() override { StartInteract(); }
    void OnDestroy() override { Dispose(); }

    /// Hands an instance of the template to `onCreated` in a later frame, unless this is disposed by then.
    void Create(const std::string& path, std::function<void(Node&)> onCreated);
    void End();

    /// What the park earns in that many minutes.
    static double GetIncome(float minutes);
    /// Credits the park, and flies coins to the HUD from `flyFrom`, in screen pixels.
    static void GrantMoney(double amount, Vec3 flyFrom);

    /// Destroys the node of a part that may be gone already. The layers forget a destroyed view.
    template <typename Part>
    static void Discard(Ref<Part>& part) {
        if (part) part->GetNode().Destroy();
        part = nullptr;
    }

    bool _isDisposed = false;
};
