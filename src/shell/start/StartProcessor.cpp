/*
 * Runs the table loading as a queue of callers on a FrameExecuteBehaviour and decides at its end
 * whether the start goes on. If the required tables are whole, it announces the time check, asks
 * for the save and seeds the random numbers. Otherwise it marks the run as failed and shows an
 * alert that lists the broken paths.
 */
#include "shell/start/StartProcessor.h"

#include <fmt/ranges.h>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/json/Json.h"
#include "framework/timer/FrameExecuteBehaviour.h"
#include "shell/boot/RandomUtils.h"
#include "shell/config/ChatConfig.h"
#include "shell/config/ConfigTables.h"
#include "shell/save/SaveEvents.h"
#include "shell/start/StartEvents.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/common/AlertBox.h"

namespace {

/// Its texts are its own, for the translation table may be among the broken ones.
constexpr const char* kBrokenTablesAlertPath = "UI/start/BrokenTablesAlert";

std::vector<std::string> ListBrokenRequiredTables() {
    std::vector<std::string> paths;
    for (const ConfigTable* table : FindBrokenRequiredTables()) paths.push_back(table->path);
    return paths;
}

}  // namespace

EventRoutes StartProcessor::listenModuleEvents() {
    return {On<MEvent_StartInitConfig>(&StartProcessor::HandleStartInitConfig)};
}

void StartProcessor::HandleStartInitConfig() {
    Log::Info("Handle Start Init Config");
    const auto loader = Node::Create("ConfigLoader")->AddComponent<FrameExecuteBehaviour>();
    loader->onCompleted = {this, &StartProcessor::OnAllConfigLoaded};
    for (ConfigTable* table : GetConfigTables()) loader->AddCaller({this, [table] { table->Init(); }});
    // Queued after the tables, because it prunes content that must have been loaded by then.
    loader->AddCaller({this, [] { ChatConfig::Instance().RemoveNoTranslateContent(); }});
    loader->StartDo();
}

void StartProcessor::OnAllConfigLoaded() {
    // Returning here means MEvent_SaveInit is never sent, so SaveProcessor stays uninitialised and
    // writes nothing over the save.
    if (const auto broken = ListBrokenRequiredTables(); !broken.empty()) return ShowBrokenTables(broken);
    CheckTimeConfig();
    Dispatch(MEvent_SaveInit{});
    RandomUtils::SetSeed(RandomConst::GetTimeSeed(), RandomConst::CREATE_ROLE);
}

void StartProcessor::ShowBrokenTables(const std::vector<std::string>& paths) {
    // A start that ends here has failed, and the process says so.
    Application::Current().SetFailed();
    // The cover would otherwise stay up, since the events that close it do not come in a start
    // that ends here.
    CommonUI::CloseLoading(nullptr);
    // The paths are joined one to a line and held by the callback itself, because the alert's
    // template may arrive after `paths` is gone.
    const auto show = [files = fmt::format("{}", fmt::join(paths, "\n"))](Node& view) {
        view.GetComponent<AlertBox>()->SetData({}, files,
                                               Callback<>::Unowned([] { Application::Current().RequestQuit(); }));
        LayerManager::uiContainer().AddPopUp(view);
    };
    CommonUI::LoadUI(kBrokenTablesAlertPath, {this, show}, true, true);
}

// Announces the check at once, without waiting for a reply.
void StartProcessor::CheckTimeConfig() {
    Dispatch(MEvent_StartCheckTime{});
}

// Both conditions must hold: code 0 with a status other than "running" sends nothing, and neither
// does "running" with code 1.
void StartProcessor::OnTimeCheckAnswered(std::string_view reply) {
    const auto answer = Json::Parse<TimeWrite>(reply);
    if (answer.code == 0 && answer.gameStatus == "running") Dispatch(MEvent_StartCheckTime{});
}

void StartProcessor::OnTimeCheckFailed(int statusCode, std::string_view reply) {
    Log::Info("Init time config {} {}", statusCode, reply);
}

StartProcessor::TimeRead::TimeRead() : gameName(Application::Current().GetOptions().build.appId) {}

void StartProcessor::TimeRead::MapJson(JsonMapper& json) {
    JSON_FIELDS(json, gameName);
}

void StartProcessor::TimeWrite::MapJson(JsonMapper& json) {
    JSON_FIELDS(json, code, gameStatus);
}
