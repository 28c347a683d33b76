/*
 * Plays the cash screens from exchange to withdrawal against a small HTTP server on loopback. The
 * server replies from its own threads with whatever the test has scripted, and keeps the last
 * request body for comparison. A test that withdraws sets the address before it starts the park,
 * opens the form once and may then submit again and again, since a refusal leaves the form open.
 */
#include <httplib.h>

#include <mutex>
#include <thread>

#include "business/cash/CashEvents.h"
#include "business/cash/CashManager.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/Translate.h"
#include "shell/player/PlayerData.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

constexpr const char* kAccount = "13800138000";

/// Answers every withdrawal as it is told to, on loopback.
class Bank {
public:
    // Binding comes first, so that url is known before the thread listens. The wait for is_running
    // keeps a request, or the destructor's stop(), from coming too early.
    Bank() {
        setenv("no_proxy", "127.0.0.1", 1);
        _server.Post("/withdraw", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(_mutex);
            _lastRequest = request.body;
            response.status = _status;
            response.body = _reply;
        });
        url = fmt::format("http://127.0.0.1:{}/withdraw", _server.bind_to_any_port("127.0.0.1"));
        _listening = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~Bank() { _server.stop(); }

    void Answer(int status, std::string reply) {
        const std::scoped_lock lock(_mutex);
        _status = status;
        _reply = std::move(reply);
    }
    std::string GetLastRequest() {
        const std::scoped_lock lock(_mutex);
        return _lastRequest;
    }

    std::string url;

private:
    // Guards the scripted answer and the last request, which the server's threads and the test
    // both touch.
    std::mutex _mutex;
    int _status = 200;
    std::string _reply;
    std::string _lastRequest;
    httplib::Server _server;
    // Must stay the last member: destruction runs in reverse, so the thread is joined while the
    // server and the mutex still exist.
    std::jthread _listening;
};

class Cash : public ParkTest {
protected:
    Cash() { game.options.build.cashEnabled = true; }

    void OpenBalance() { Press("UIHUD.btnCash"); }

    void OpenForm(std::string_view account) {
        // Counted in hundredths, so this is a balance of 20, just enough to withdraw.
        PlayerData::Instance().realCash = 2000;
        OpenBalance();
        Press("UICashMain.btnGetHasReward");
        Press("UICashRequest.inputNumber");
        game.Type(account);
    }

    /// Returns what the player is told.
    std::string Submit() {
        Press("UICashRequest.btnGet");
        Press("Confirm.btnEnter");
        // The server answers in real time, so the game's clock must not run away from it.
        game.Until("an answer", [this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return game.IsVisible("AlertBox");
        });
        return TakeAlert();
    }
};

TEST_F(Cash, HasNoWayInWithTheSwitchOff) {
    game.options.build.cashEnabled = false;
    StartInPark();
    // Without this wait the buttons would also be missing simply because the HUD is not up yet.
    game.Until("UIHUD");
    EXPECT_FALSE(game.IsVisible("UIHUD.btnCash") || game.IsVisible("UIHUD.btnExchange"));
}

TEST_F(Cash, EachOfferIsExchangedOnceUntilTheLimitIsReached) {
    // The park starts with 1000. Offer 1 takes 400 and gives 19.99, its second press does nothing,
    // and offer 2 then fails for want of a single coin: 601 against 600.
    UseTable("cash_exchange",
             R"([{"index": 1, "needMoney": 400, "cash": 1999}, {"index": 2, "needMoney": 601, "cash": 1}])");
    StartInPark();
    OpenBalance();
    Press("UICashMain.btnExchange");
    Press("UICashExchangeCoinCell[0].btnExchange");
    Press("UICashExchangeCoinCell[0].btnExchange");
    Press("UICashExchangeCoinCell[1].btnExchange");
    EXPECT_EQ(TakeAlert(), Tr("你钱不够"));
    EXPECT_EQ(game.GetText("UICashExchange.textMoney"), "600");
    EXPECT_EQ(game.GetText("UICashExchange.textCash"), "19.99");

    RestartInPark();
    OpenBalance();
    Press("UICashMain.btnGet");
    EXPECT_EQ(game.GetText("Toast"), "Reach 20 cash to withdraw");
    // Enough for offer 2 only if offer 1 stays used up after the restart. Were it exchanged again,
    // 201 would be left. Offer 2 then adds the last hundredth: 1999 + 1 = 2000.
    SceneData::Current().SetCash(601);
    Press("UICashMain.btnExchange");
    Press("UICashExchangeCoinCell[0].btnExchange");
    Press("UICashExchangeCoinCell[1].btnExchange");
    Press("UICashExchange.btnClose");
    OpenBalance();
    EXPECT_EQ(game.GetText("UICashMain.textCash"), "Cash 20");
    EXPECT_TRUE(game.IsVisible("UICashMain.btnGetHasReward"));
}

TEST_F(Cash, AWithdrawalCountsOnlyOnceTheServerAcceptsIt) {
    Bank bank;
    game.options.build.withdrawUrl = bank.url;
    StartInPark();
    OpenForm(kAccount);

    // In turn: a code other than 0, no code, a body that is not JSON, and an HTTP error whose body
    // alone would pass.
    const std::pair<int, std::string> refusals[] = {
        {200, fmt::format(R"({{"code": 7, "msg": "{} is unknown"}})", kAccount)},
        {200, R"({"msg": "no code"})"},
        {200, "<html>"},
        {500, R"({"code": 0})"},
    };
    for (const auto& [status, reply] : refusals) {
        bank.Answer(status, reply);
        EXPECT_EQ(Submit(), Tr("失败,请检查网络!")) << reply;
        EXPECT_EQ(PlayerData::Instance().cashLv, 1) << reply;
    }

    bank.Answer(200, R"({"code": 0, "msg": "ok"})");
    EXPECT_EQ(Submit(), Tr("已提交申请，请等待审核"));
    EXPECT_EQ(bank.GetLastRequest(), fmt::format(R"({{"uid":"{}","number":"{}"}})", game.device.facts.id, kAccount));
    EXPECT_FALSE(game.IsVisible("UICashRequest"));
    // Covers the refusals too, the first of which repeats the account in its message.
    EXPECT_EQ(log.Count(kAccount), 0);

    RestartInPark();
    OpenBalance();
    EXPECT_EQ(game.GetText("UICashMain.textDesc"), "Reach 100 cash to withdraw");
}

TEST_F(Cash, NothingIsSentWithoutAnAccountANetworkAndAnAddress) {
    StartInPark();
    OpenForm("账号12345678");
    EXPECT_EQ(Submit(), Tr("失败,输入错误"));
    game.device.networkReachable = false;
    // The text in the form is unchanged, yet the message differs, so the network is checked before
    // the account.
    EXPECT_EQ(Submit(), Tr("失败,请检查网络!"));

    game.device.networkReachable = true;
    Press("UICashRequest.inputNumber");
    game.Type("9");
    // With one more character the account passes, and the failure now comes from withdrawUrl,
    // which this test leaves unset.
    EXPECT_EQ(Submit(), Tr("失败,请检查网络!"));
    EXPECT_EQ(PlayerData::Instance().cashLv, 1);
}

TEST_F(Cash, AVideosWorthHoldsUntilTheNextCredit) {
    // The first range is wide, so that two fresh draws would hardly ever agree. The second has an
    // exclusive upper end, which leaves 7 as its only value.
    UseTable("cash", R"([{"index": 1, "group": 1, "adTimesInterval": 0, "rmbMin": 30, "rmbMax": 5000},
                         {"index": 2, "group": 1, "adTimesInterval": 9, "rmbMin": 7, "rmbMax": 8}])");
    StartInPark();
    const int offer = CashManager::Instance().GetADReward();
    EXPECT_THAT(offer, testing::AllOf(testing::Ge(30), testing::Lt(5000)));
    EXPECT_EQ(CashManager::Instance().GetADReward(), offer);

    Dispatch(MEvent_CashUIRewardOpen{.cash = offer});
    Press("UICashReward.btnGet");
    EXPECT_EQ(PlayerData::Instance().realCash, offer);
    EXPECT_EQ(CashManager::Instance().GetADReward(), 7);
}

}  // namespace
