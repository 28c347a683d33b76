#include "business/cash/CashExchangeProcessor.h"

#include <optional>

#include "business/cash/CashManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/http/HttpProxy.h"
#include "framework/json/Json.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/CashExchangeConfig.h"
#include "shell/config/Translate.h"
#include "shell/player/PlayerData.h"
#include "world/scene/SceneData.h"

namespace {

/// The body of a withdrawal request.
struct TimeRead {
    std::string uid;
    std::string number;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, uid, number); }
};

/// The server's reply.
struct TimeWrite {
    /// 0 when the request is accepted.
    std::optional<int> code;
    std::string msg;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, code, msg); }
};

bool IsAcceptance(const std::string& reply) {
    try {
        return Json::Parse<TimeWrite>(reply).code == 0;
    } catch (const JsonError&) {
        return false;
    }
}

/// A server may quote the account number, which must stay out of the log.
std::string WithoutAccount(std::string text, const std::string& number) {
    if (number.empty()) return text;
    for (size_t at = text.find(number); at != std::string::npos; at = text.find(number, at + 1)) {
        text.replace(at, number.size(), "*");
    }
    return text;
}

}  // namespace

EventRoutes CashExchangeProcessor::listenModuleEvents() {
    return {
        On<MEvent_CashUIExchangeOpen>([this] { _uiCashExchange.Open(&UICashExchange::RefreshUI); }),
        On<MEvent_CashUIExchangeClose>([this] { _uiCashExchange.Close(); }),
        On<MEvent_CashUIGainOpen>([this] { _uiCashGain.Open(&UICashRequest::RefreshUI); }),
        On<MEvent_CashUIGainClose>([this] { _uiCashGain.Close(); }),
        On(&CashExchangeProcessor::Exchange),
        On(&CashExchangeProcessor::SendGain),
    };
}

void CashExchangeProcessor::Exchange(const MEvent_CashSendExchange& event) {
    const CashExchangeConfigData& row = *event.cfg;
    SceneAbstractData& scene = SceneData::Current();
    if (scene.cash() < row.needMoney) {
        CommonUI::ShowAlert("", Tr("你钱不够"));
        return;
    }
    scene.AddCash(-row.needMoney);
    PlayerData::Instance().cashExchangeMap[row.index] = 1;
    CashManager::Instance().SaveCash(row.cash);

    if (!_uiCashExchange) return;
    CashManager::FlyCash(row.cash, _uiCashExchange->textCash->GetNode());
    _uiCashExchange->RefreshUI();
}

void CashExchangeProcessor::SendGain(const MEvent_CashSendGain& event) {
    const int maskId = CommonUI::ShowUIMask("waiting...");
    const std::string& address = Application::Current().GetOptions().build.withdrawUrl;
    if (address.empty()) {
        FinishGain(maskId, false);
        return;
    }

    const auto onReply = [this, maskId, number = event.number](const std::string& reply) {
        const bool isAccepted = IsAcceptance(reply);
        if (!isAccepted) Log::Info("fail : {}", WithoutAccount(reply, number));
        FinishGain(maskId, isAccepted);
    };
    const auto onFail = [this, maskId, number = event.number](int status, const std::string& text) {
        Log::Info("Init time config {} {}", status, WithoutAccount(text, number));
        FinishGain(maskId, false);
    };
    const std::string body = Json::Write(TimeRead{.uid = event.uid, .number = event.number});
    HttpProxy::Instance().SendPost(address, body, {this, onReply}, {this, onFail}, false);
}

void CashExchangeProcessor::FinishGain(int maskId, bool isAccepted) {
    CommonUI::CloseUIMask(maskId);
    if (!isAccepted) {
        CommonUI::ShowAlert("", Tr("失败,请检查网络!"));
        return;
    }
    ++PlayerData::Instance().cashLv;
    CommonEventList::SaveSoonAndRefreshHUD();
    CommonUI::ShowAlert("", Tr("已提交申请，请等待审核"));
    if (_uiCashGain) _uiCashGain->Close();
}
