#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Button;
class Text;

inline namespace MossCore {
inline namespace ui {

/// A message with one button, which closes the box and then runs the callback.
class AlertBox : public Component {
public:
    void SetData(const std::string& title, const std::string& content, Callback<> onClosed);

    Ref<Text> textContent;
    Ref<Text> textTitle;
    Ref<Button> btnEnter;
    Callback<> callback;

protected:
    void Bind(Fields& fields) override;
    void Start() override;

private:
    void Dismiss();
};

}  // namespace ui
}  // namespace MossCore
