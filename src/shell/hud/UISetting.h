#pragma once

#include "engine/scene/Node.h"
#include "shell/ui/UIWindow.h"

class Image;
class Slider;

/// The settings window. Volumes and language take effect at once, and are stored with the player's next save.
class UISetting : public UIWindow {
public:
    static constexpr const char* UI_PATH = "UI/HUD/UISetting";

    Ref<Button> btnMuteSound;
    Ref<Button> btnMuteMusic;
    Ref<Image> imageMuteSound;
    Ref<Image> imageMuteMusic;
    Ref<Slider> sliderSound;
    Ref<Slider> sliderMusic;
    Ref<Button> btnRate;
    /// `btnCheat=""` in a template that does not offer it.
    Ref<Button> btnCheat;
    Ref<Button> btnLanguage;
    Ref<Node> imageChinese;
    Ref<Node> imageEnglish;
    Ref<Button> imageCloseMask;

protected:
    void Bind(Fields& fields) override;
    void Start() override;
    void OnClosed() override;

private:
    /// Shows `volume`, and from then on hands every change to `apply`.
    void WireVolume(Slider& slider, Button& muteButton, Image& muteMark, float volume, void (*apply)(float));
    void SwitchLanguage();
    void RefreshLanguage();
    void OpenCheats();
};
