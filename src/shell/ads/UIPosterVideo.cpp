/*
 * Counts down a fixed duration while a jingle plays, and settles on one result, Skipped or
 * Finished, whichever comes first, for its owner to poll.
 */
#include "shell/ads/UIPosterVideo.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/audio/BgmManager.h"

template class ComponentType<UIPosterVideo>;

void UIPosterVideo::Bind(Fields& fields) {
    BIND_FIELDS(fields, btnSkip, textCountdown, imageCountdown, _duration);
}

void UIPosterVideo::Start() {
    // A result that is already set stays, so a late click cannot turn Finished into Skipped.
    btnSkip->onClick.Add(this, [this] { _result = _result.value_or(VideoResult::Skipped); });
    // The jingle takes the music's place, so it is as loud as the player likes the music.
    const auto jingle = GetNode().GetComponent<AudioSource>();
    jingle->SetVolume(BgmManager::Instance().totalVolumn());
    jingle->Play();
}

void UIPosterVideo::Update() {
    if (_result) return;
    _elapsed += Time::Delta();
    // The clamp lets the test for zero below succeed exactly. With 4.2 of 5 seconds gone, the text
    // shows 1 and the image is filled to 0.16.
    const float remaining = std::max(_duration - _elapsed, 0.0f);
    textCountdown->SetText(std::to_string(static_cast<int>(std::ceil(remaining))));
    imageCountdown->fillAmount = remaining / _duration;
    if (remaining == 0) _result = VideoResult::Finished;
}
