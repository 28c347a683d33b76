/*
 * Picks visitors or the loudspeaker by chance and puts a line over them. A pass of Update, held to
 * a half-second interval, tries the four sources in turn and then hides the bubbles that are done.
 * Each source rolls its chance and finds a speaker, then hands over to Say, which chooses the text
 * and reuses the kind's bubble or loads one first. The pass's time, kept in _lastTime, is both the
 * start stamped on a line and the time by which its end is judged.
 */
#include "progression/chat/ChatProcessor.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/clock/Poll.h"
#include "progression/chat/UIChatBubble.h"
#include "shell/boot/GameLoader.h"
#include "shell/config/ChatConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/LocalizationConfig.h"
#include "shell/config/Translate.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingEvents.h"
#include "world/citizen/CitizenManager.h"
#include "world/citizen/CitizenProcessor.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"
#include "world/scene/SceneEvents.h"

namespace {

constexpr const char* UI_BUBBLE_PATH = "UI/chat/ChatBubble";
constexpr float _CHECK_INTERVAL = 0.5f;
constexpr const char* _KEY_PASS = "CHAT_PASS";
constexpr const char* _KEY_QUEUE = "CHAT_QUEUE";
constexpr const char* _KEY_END = "CHAT_END";
constexpr const char* _KEY_RADIO = "CHAT_RADIO";

/// Nothing is said before the park has its visitors.
bool Roll(float chance) {
    // A successful roll also proves that the manager exists, which is why the callers use it
    // afterwards without a test. With a chance of 0.3, a value of 0.2 passes and 0.4 fails.
    return CitizenProcessor::manager() && Random::Value() <= chance;
}

const BuildingAbstractData* GetAttraction(const SlotAbstractData* slot) {
    return slot ? slot->GetBuildingData() : nullptr;
}

}  // namespace

// The key both names the bubble's node and finds the bubble in _charUIMap, so kinds with the same
// key would share one bubble.
const ChatProcessor::Kind ChatProcessor::kPass{ChatConfig::PASS_TYPE, _KEY_PASS, {18, 100}};
const ChatProcessor::Kind ChatProcessor::kQueue{ChatConfig::QUEUE_TYPE, _KEY_QUEUE, {18, 100}};
const ChatProcessor::Kind ChatProcessor::kEnd{ChatConfig::END_TYPE, _KEY_END, {18, 100}};
const ChatProcessor::Kind ChatProcessor::kRadio{ChatConfig::RADIO_TYPE, _KEY_RADIO, {18, 250}};

bool ChatProcessor::CheckIsTalking(const Node& speaker) const {
    // Hidden bubbles do not count, because UIChatBubble::Hide clears their speaker.
    return std::ranges::any_of(_uiList, [&](const Ref<UIChatBubble>& bubble) { return bubble->IsOver(speaker); });
}

EventRoutes ChatProcessor::listenModuleEvents() {
    return {
        On(&ChatProcessor::RememberShowEnd),
        On<MEvent_SceneUnload>(&ChatProcessor::HideAll),
    };
}

void ChatProcessor::Update() {
    if (!RestartIfOver(_lastTime, _CHECK_INTERVAL)) return;
    ChatInPassing();
    ChatInQueue();
    ChatAfterShow();
    Announce();
    HideFinished();
}

void ChatProcessor::RememberShowEnd(const MEvent_CircusEnd& event) {
    // Only noted here, for ChatAfterShow to use on the next pass. A second show that ends before
    // then replaces the first.
    _circusEndSlot = event.slotData;
}

void ChatProcessor::ChatInPassing() {
    const GlobalConfig& tuning = GlobalConfig::Instance();
    // The cooldown is dealt with before the roll, so a failed roll has to wait for the next
    // cooldown as well.
    if (!RestartIfOver(_passCDStart, tuning.chatPassCD) || !Roll(tuning.chatPassProp)) return;
    const Ref<CitizenModel> visitor = CitizenProcessor::manager()->RandomGetCitizenInPark();
    // Moving the start forward lengthens the wait after a spoken line: with chatPassCD at 10 and
    // chatShowTime at 2, the next attempt comes after 12 seconds instead of 10.
    if (visitor && Say(kPass, visitor->GetNode(), 0)) _passCDStart += tuning.chatShowTime;
}

void ChatProcessor::ChatInQueue() {
    const GlobalConfig& tuning = GlobalConfig::Instance();
    if (!RestartIfOver(_queueCDStart, tuning.chatQueueCD) || !Roll(tuning.chatQueueProp)) return;
    const Ref<CitizenModel> visitor = CitizenProcessor::manager()->RandomGetCitizenInQueue();
    if (!visitor) return;
    const BuildingAbstractData* attraction = GetAttraction(visitor->soul->targetBuilding);
    if (attraction && Say(kQueue, visitor->GetNode(), attraction->index)) _queueCDStart += tuning.chatShowTime;
}

void ChatProcessor::ChatAfterShow() {
    // Taking the slot out clears it whatever happens next, so the end of a show gets one roll and
    // is not tried again on later passes.
    const SlotAbstractData* slot = std::exchange(_circusEndSlot, nullptr);
    if (!slot || !Roll(GlobalConfig::Instance().chatEndProp)) return;
    const Ref<CitizenModel> visitor = CitizenProcessor::manager()->RandomGetCitizenInPlayEnd(slot->index);
    const BuildingAbstractData* attraction = GetAttraction(slot);
    if (visitor && attraction) Say(kEnd, visitor->GetNode(), attraction->index);
}

void ChatProcessor::Announce() {
    const GlobalConfig& tuning = GlobalConfig::Instance();
    if (!RestartIfOver(_radioCDStart, tuning.chatRadioCD) || !Roll(tuning.chatRadioProp)) return;
    const Ref<BuildingCenter> park = SceneCenterProcessor::buildingCenter();
    if (!park || !park->transSpeaker) return;

    const Ref<Animation> horns = park->animSpeaker;
    // Holds the horns by value because it runs from CallHide, long after this method has returned.
    const auto fallSilent = [horns] {
        if (horns) horns->Stop();
    };
    if (!Say(kRadio, *park->transSpeaker, 0, {this, fallSilent})) return;
    if (horns) horns->Play("speak");
    _radioCDStart += tuning.chatShowTime;
}

bool ChatProcessor::Say(const Kind& kind, Node& speaker, int buildingID, Callback<> onHide) {
    if (CheckIsTalking(speaker)) return false;
    Line line{.kind = kind,
              .text = Tr(ChatConfig::Instance().GetChatContent(kind.style, buildingID)),
              .speaker = &speaker,
              .startTime = _lastTime,
              .onHide = std::move(onHide)};
    // Without a text the caller gets false, so it neither lengthens its cooldown nor starts the
    // horns.
    if (line.text.empty()) return false;

    if (const auto found = _charUIMap.find(kind.key); found != _charUIMap.end()) {
        ShowLine(*found->second, line);
    } else {
        LoadBubble(std::move(line));
    }
    return true;
}

void ChatProcessor::LoadBubble(Line line) {
    // The callback owns the line, so it does not depend on this call's locals when the template
    // arrives.
    const auto onLoaded = [this, line = std::move(line)](const Template* source, const std::string& path) {
        if (!source) return Log::Error("The chat bubble {} is missing", path);
        const Ref<Node> view = source->Instantiate();
        view->SetName(line.kind.key);
        LocalizationConfig::Instance().ReplaceUIString(view.Get());
        const Ref<UIChatBubble> bubble = view->GetComponent<UIChatBubble>();
        _uiList.push_back(bubble);
        _charUIMap[line.kind.key] = bubble;
        ShowLine(*bubble, line);
    };
    GameLoader::LoadObject<Template>(UI_BUBBLE_PATH, {this, onLoaded});
}

void ChatProcessor::ShowLine(UIChatBubble& bubble, const Line& line) {
    // This is the pass in which the line was chosen, so any time spent on loading the bubble is
    // taken from the line's life.
    bubble.startTime = line.startTime;
    bubble.ShowOver(line.speaker, line.kind.offset);
    bubble.SetContent(GlobalConfig::Instance().chatShowTime, line.text, line.onHide);
}

void ChatProcessor::HideFinished() {
    for (const Ref<UIChatBubble>& bubble : _uiList) {
        if (!bubble->CanHide(_lastTime)) continue;
        bubble->Hide();
        bubble->CallHide();
    }
}

void ChatProcessor::HideAll() {
    for (const Ref<UIChatBubble>& bubble : _uiList) bubble->Hide();
}
