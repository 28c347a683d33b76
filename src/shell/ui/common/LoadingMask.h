#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Text;

inline namespace MossCore {
inline namespace ui {

/// The cover that hides the load of a scene. Its clips raise the events "fadedIn" and "closed".
class LoadingMask : public Component {
public:
    /// Translated here.
    void SetContent(std::string_view content);
    /// Fades out, once the fade-in has ended, and destroys the cover.
    void Close(Callback<> onClosed);

    Ref<Text> textContent;
    Callback<> fadeInCallback;
    Callback<> closeCallback;

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnAnimationEvent(std::string_view name);
    void FadeOutIfDue();

    bool _hasFadedIn = false;
    bool _needClose = false;
};

}  // namespace ui
}  // namespace MossCore
