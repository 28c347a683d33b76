#pragma once

#include "shell/ui/UIWindow.h"

class InputField;
class Text;

/// The form of a withdrawal request.
class UICashRequest : public UIWindow {
public:
    void RefreshUI();

    Ref<Button> btnGet;
    /// The instructions, which the template holds.
    Ref<Text> textDesc;
    Ref<Text> textDesc2;
    Ref<InputField> inputNumber;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void OnClosed() override { OnClickClose(); }

private:
    void OnClickClose();
    void OnClickGet();
    void Submit();
};
