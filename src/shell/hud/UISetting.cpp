/*
 * Runs the settings window: two volume sliders with mute buttons, the language switch, rating and,
 * where offered, the cheats. The sliders start from the audio managers' volumes, while changes go
 * out through PlayerData's setters. Start shows an ad banner and OnClosed hides it, so the two
 * have to stay paired.
 */
#include "shell/hud/UISetting.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/audio/SimpleAudioManager.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/GlobalData.h"
#include "shell/ads/ADManager.h"
#include "shell/audio/BgmManager.h"
#include "shell/config/ChatConfig.h"
#include "shell/config/LocalizationConfig.h"
#include "shell/hud/HUDEvents.h"
#include "shell/hud/UICheat.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"

template class ComponentType<UISetting>;

void UISetting::Bind(Fields& fields) {
    UIWindow::Bind(fields);
    BIND_FIELDS(fields, btnMuteSound, btnMuteMusic, imageMuteSound, imageMuteMusic, sliderSound, sliderMusic);
    BIND_FIELDS(fields, btnRate, btnCheat, btnLanguage, imageChinese, imageEnglish, imageCloseMask);
}

void UISetting::Start() {
    WireVolume(*sliderSound, *btnMuteSound, *imageMuteSound, SimpleAudioManager::Instance().totalVolumn(),
               [](float volume) { PlayerData::Instance().SetSfxVolumn(volume); });
    WireVolume(*sliderMusic, *btnMuteMusic, *imageMuteMusic, BgmManager::Instance().totalVolumn(),
               [](float volume) { PlayerData::Instance().SetBgmVolumn(volume); });
    RefreshLanguage();

    btnLanguage->onClick.Add(this, &UISetting::SwitchLanguage);
    btnRate->onClick.Add(this, [] { CommonUI::ShowRate(); });
    imageCloseMask->onClick.Add(this, &UISetting::Close);
    // May be empty, unlike the other buttons here, which the template must bind.
    if (btnCheat) btnCheat->onClick.Add(this, &UISetting::OpenCheats);
    ADManager::Instance().ShowBanner("setting", 0);
}

void UISetting::OnClosed() {
    ADManager::Instance().HideBanner();
    UIWindow::OnClosed();
}

void UISetting::WireVolume(Slider& slider, Button& muteButton, Image& muteMark, float volume, void (*apply)(float)) {
    // The value is set before the listener is added, so showing the present volume does not apply
    // it again.
    slider.SetValue(volume);
    muteMark.GetNode().SetActive(volume == 0);
    // The listener runs long after this call returns and refers to the mark itself, so the mark
    // has to live as long as the listener does.
    slider.onValueChanged.Add(this, [&muteMark, apply](float value) {
        apply(value);
        muteMark.GetNode().SetActive(value == 0);
    });
    // Going through the slider lets its listener apply the volume and show the mark. The former
    // level is not kept: from 0.6 a press gives 0, and the next gives 1.
    muteButton.onClick.Add(this, [&slider] { slider.SetValue(slider.GetValue() == 0 ? 1 : 0); });
}

void UISetting::SwitchLanguage() {
    const bool wasChinese = GlobalData::Instance().IsChinese();
    PlayerData::Instance().SetLanguage(wasChinese ? LanguageEnum::English : LanguageEnum::Chinese);
    LocalizationConfig::Instance().ReplaceForSwitchLanguage(&LayerManager::uiContainer().canvas->GetNode());
    ChatConfig::Instance().SwitchLanguage();
    Dispatch(MEvent_HUDSwitchLanguage{});
    // Texts that code puts together, such as the cash amount with its label, are written again by
    // this refresh in HUDProcessor's next Update.
    Dispatch(MEvent_HUDRefresh{});
    RefreshLanguage();
}

void UISetting::RefreshLanguage() {
    const bool isChinese = GlobalData::Instance().IsChinese();
    imageChinese->SetActive(isChinese);
    imageEnglish->SetActive(!isChinese);
}

void UISetting::OpenCheats() {
    CommonUI::LoadUI(UICheat::UI_PATH, {this, [](Node& view) { LayerManager::uiContainer().AddPopUp(view); }}, false,
                     true);
}
