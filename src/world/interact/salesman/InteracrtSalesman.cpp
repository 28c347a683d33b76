/*
 * Takes the salesman through one visit: load the character, walk in, greet with a bubble, open the
 * offer on a tap, then pay or not and walk out. Each step is started by the callback of the one
 * before. The _isOffering flag guards the offer, so that it is settled once however many taps and
 * video results arrive.
 */
#include "world/interact/salesman/InteracrtSalesman.h"

#include "business/cash/CashManager.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/ads/ADManager.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/Translate.h"
#include "world/interact/InteractType.h"
#include "world/interact/salesman/SalesmanModel.h"
#include "world/interact/salesman/UISalesmanFloatTalk.h"
#include "world/scene/WayPoints.h"

template class ComponentType<InteracrtSalesman>;

namespace {

constexpr const char* _MODEL_SALESMAN_PATH = "others/citizen_char_05";
constexpr const char* _MODEL_SHADOW_PATH = "Model/shadow/citizen_shadow";
constexpr const char* _SALESMAN_FLOAT_UI_PATH = "UI/interact/salesman/UIInteractSalesmanFloat";
constexpr const char* _SALESMAN_REWARD_UI_PATH = "UI/interact/UIInteractReward";
constexpr const char* _SALESMAN_REWARD_CASH_UI_PATH = "UI/interact/UIInteractRewardCash";

constexpr float kTurnSeconds = 0.5f;
constexpr Vec2 kBubbleOffset{0, 110};

void AddShadow(Node& character) {
    const Ref<Node> shadow = Resources::Require<Template>(_MODEL_SHADOW_PATH).Instantiate(&character);
    // Lifted slightly off the character's base, so that the shadow doesn't share a plane with
    // ground at that height.
    shadow->SetLocalPosition({0, 0.01f, 0});
    shadow->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)));
}

}  // namespace

InteracrtSalesman::InteracrtSalesman()
    : BaseInteract(InteractType::Salesman),
      _uiReward(CashManager::GetCashEnable() ? _SALESMAN_REWARD_CASH_UI_PATH : _SALESMAN_REWARD_UI_PATH,
                RewardWindow::Sound::Opening, RewardWindow::Mask::None) {}

void InteracrtSalesman::Dispose() {
    // With the flag down, a video result that arrives late pays nothing.
    _isOffering = false;
    Discard(_modelSalesman);
    Discard(_uiTalk);
    _uiReward.Close();
    BaseInteract::Dispose();
}

void InteracrtSalesman::Bind(Fields& fields) {
    BIND_FIELDS(fields, wayIn, wayOut, transLookAt, walkSpeed);
}

void InteracrtSalesman::StartInteract() {
    Create(_MODEL_SALESMAN_PATH, [this](Node& character) { Enter(character); });
}

void InteracrtSalesman::Enter(Node& character) {
    character.SetName("salesman");
    _modelSalesman = character.AddComponent<SalesmanModel>();
    _modelSalesman->anim = character.GetComponent<Animation>();
    AddShadow(character);
    GoToPath(wayIn->GetPosList(), {this, &InteracrtSalesman::Greet});
}

void InteracrtSalesman::Greet() {
    _modelSalesman->PlayAnim("jump");
    Tweens::LookAt(_modelSalesman->GetNode(), transLookAt->GetPosition(), kTurnSeconds);
    // The bubble loads while he turns, and then follows his node.
    Create(_SALESMAN_FLOAT_UI_PATH, [this](Node& view) {
        _uiTalk = view.GetComponent<UISalesmanFloatTalk>();
        _uiTalk->SetCallback({this, &InteracrtSalesman::OpenOffer});
        _uiTalk->ShowOver(&_modelSalesman->GetNode(), kBubbleOffset);
    });
}

void InteracrtSalesman::OpenOffer() {
    _uiReward.Open([this](UIInteractReward& view) {
        // The amount is stored when the window appears, so the sum shown is the sum paid even if
        // the park's income changes during the video.
        _reward = GetIncome(GlobalConfig::Instance().salesmanReward);
        _isOffering = true;
        view.textTitle->SetText(Tr("基金经理投资"));
        view.textContent->SetText(Tr("是否要观看广告马上获得基金经理投资"));
        view.SetReward(_reward);
        view.clickCallback = {this, &InteracrtSalesman::PlayVideo};
        view.cancelCallback = {this, &InteracrtSalesman::Leave};
    });
}

void InteracrtSalesman::PlayVideo() {
    // The flag stays up while the video plays, so the player can try again after skipping one.
    if (_isOffering) ADManager::Instance().PlayAD({this, &InteracrtSalesman::Invest}, "Salesman");
}

void InteracrtSalesman::Invest() {
    // Every skipped video has left one of these calls waiting.
    if (!_isOffering) return;
    // Half of the rectangle's far corner is the screen centre when the rectangle starts at 0: 1080
    // by 1920 gives (540, 960).
    GrantMoney(_reward, {Canvas::GetPixelRect().max / 2.0f, 0});
    Leave();
}

void InteracrtSalesman::Leave() {
    // Clears the flag and tests its old value in one step, so a second call can't restart the walk
    // out.
    if (!std::exchange(_isOffering, false)) return;
    Discard(_uiTalk);
    if (_uiReward) _uiReward->Close();
    GoToPath(wayOut->GetPosList(), {this, &InteracrtSalesman::End});
}

void InteracrtSalesman::GoToPath(const std::vector<Vec3>& points, Callback<> onArrival) {
    if (points.empty()) return;
    float length = 0;
    // Points (0,0,0), (3,0,0) and (3,0,4) add up to 7 units, which take 1.4 seconds at speed 5.
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);

    Node& walker = _modelSalesman->GetNode();
    _modelSalesman->PlayAnim("walk");
    // The turn begun in Greet may still be running, and would compete with the path for the
    // walker's rotation.
    Tweens::Kill(walker);
    walker.SetPosition(points.front());
    Tweens::Path(walker, points, length / walkSpeed).FaceForward().OnComplete(std::move(onArrival));
}
