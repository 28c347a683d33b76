#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

class Button;
class Text;

inline namespace MossCore {
inline namespace ui {

/// A question with two answers. Either button closes the box and then runs its callback.
class Confirm : public Component {
public:
    struct Question {
        std::string title;
        std::string content;
        bool needMask = true;
        Callback<> onConfirm;
        Callback<> onCancel;
        /// An empty one keeps the template's label.
        std::string confirmText;
        std::string cancelText;
    };

    void SetData(const Question& question);

    Ref<Text> textTitle;
    /// The modal backdrop. It swallows taps.
    Ref<Button> imageMask;
    Ref<Button> btnEnter;
    Ref<Button> btnCancel;
    Ref<Text> textConfirm;
    Ref<Text> textCancel;
    Ref<Text> textContent;

protected:
    void Bind(Fields& fields) override;
    void Start() override;

private:
    void Answer(const Callback<>& callback);

    Callback<> _onClickEnter;
    Callback<> _onClickCancel;
};

}  // namespace ui
}  // namespace MossCore

/// The confirm box that offers a video.
class ADConfirm : public Confirm {};
