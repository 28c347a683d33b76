/*
 * Drives the shop by pressing its buttons in a simulated park and checks the diamonds, coins,
 * alerts and saved state that follow. The fixture puts its own price tables in place before the
 * park starts, so the amounts in the tests follow from those rows. Results are read from the live
 * player and scene data as well as from the texts on the screen. Restarts and a kill in the middle
 * of a test show what has been saved.
 */
#include "business/circus/CircusUtils.h"
#include "business/pay/PayEvents.h"
#include "business/pay/PaymentUI.h"
#include "engine/ui/Button.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/PayConfig.h"
#include "shell/player/PlayerData.h"
#include "support/GameData.h"
#include "support/ParkTest.h"
#include "world/scene/SceneData.h"

namespace {

constexpr const char* kFreeButton = "UIPayFreeExchangeCell.btnExchange";
constexpr const char* kExchangeButton = "UIPayExchangeCoinCell.btnExchange";

class Shop : public ParkTest {
protected:
    Shop() {
        UseTable("pay", R"([{"index": 1, "gold": 60, "price": 1, "googleProductID": "sixty"},
                            {"index": 2, "gold": 99, "price": 2, "iosProductID": "elsewhere"}])");
        UseTable("pay_exchange", R"([{"index": 1, "gold": 20, "discount": 1.5}])");
        StartInPark();
    }

    // Returns a reference into the live player data, so a test can set the balance as well as read
    // it. It is fetched anew at each use, also after a restart.
    static int64_t& Diamonds() { return PlayerData::Instance().gold; }
    void OpenShop() { Press("UIHUD.btnAddDiamond"); }
};

TEST_F(Shop, ExchangesDiamondsForMinutesOfIncome) {
    PlaceBuilding(0, kCarousel);
    const double income = CircusUtils::GetMinIncome(&SceneData::Current());
    ASSERT_GT(income, 0);
    // 39 is one short of two exchanges at 20 each: the first leaves 19 and the second is refused.
    Diamonds() = 39;
    Press("UIHUD.btnAddMoney");
    Press(kExchangeButton);
    Press("Confirm.btnCancel");
    EXPECT_EQ(Diamonds(), 39);

    Press(kExchangeButton);
    Press("Confirm.btnEnter");
    EXPECT_EQ(game.GetText("UIPay.textGold"), "19");
    Press(kExchangeButton);
    EXPECT_EQ(TakeAlert(), "Not enough diamonds");
    EXPECT_EQ(SceneData::Current().cash(), 1000 + std::ceil(income * 15));

    RestartInPark();
    EXPECT_EQ(Diamonds(), 19);
}

TEST_F(Shop, SkippedVideosPassNeitherTheCoolDownNorTheDailyLimit) {
    OpenShop();
    game.video.result = VideoResult::Skipped;
    for (int skip = 0; skip < 5; ++skip) Press(kFreeButton);
    EXPECT_EQ(Diamonds(), 0);

    game.video.result = VideoResult::Finished;
    for (int taken = 1; taken <= 5; ++taken) {
        Press(kFreeButton);
        EXPECT_EQ(Diamonds(), 10 * taken);
        EXPECT_THAT(game.GetText("UIPay.textCountDown"), testing::AnyOf("00:05:00", "00:04:59"));
        EXPECT_FALSE(game.IsVisible(kFreeButton));
        // 300 seconds is the whole cool-down of 00:05:00, so the button is back for the next pass.
        game.clock.Advance(300);
    }

    RestartInPark();
    OpenShop();
    const int videos = game.video.showCount;
    Press(kFreeButton);
    EXPECT_EQ(game.video.showCount, videos);
    EXPECT_EQ(game.GetText("UIPay.textRemainTimes"), "Today: 5/5");

    game.clock.Advance(24 * 3600);
    Press(kFreeButton);
    EXPECT_EQ(game.GetText("UIPay.textRemainTimes"), "Today: 1/5");
    EXPECT_EQ(Diamonds(), 60);
}

TEST_F(Shop, APackCannotBeBoughtWithoutAStore) {
    OpenShop();
    EXPECT_FALSE(game.IsVisible("UIPayDiamondCell[1]"));
    Press("UIPayDiamondCell.btnExchange");
    EXPECT_EQ(TakeAlert(), "Purchases are not available on this device");
    EXPECT_EQ(Diamonds(), 0);
    Press("UIPay.btnClose");
    EXPECT_FALSE(game.IsVisible("UIPay"));
}

TEST_F(Shop, TheWaitForTheStoreEndsThoughTheWindowHasClosed) {
    OpenShop();
    // As when the tap falls into the last frame of the closing animation.
    const auto button = game.Find("UIPayDiamondCell.btnExchange").GetComponent<Button>();
    button->onClick.Add(button.Get(), [] { Dispatch(MEvent_PayUIClose{}); });
    Press("UIPayDiamondCell.btnExchange");
    EXPECT_TRUE(game.IsVisible("AlertBox"));
    EXPECT_FALSE(game.IsVisible("LoadingUI"));
}

TEST_F(Shop, ABoughtPackSurvivesACrash) {
    Dispatch(MEvent_PayBuyGold{.cfg = PayConfig::Instance().GetCfgById(1)});
    // The test waits for nothing after the purchase, so the 60 diamonds must be stored by now.
    game.Kill();
    StartInPark();
    EXPECT_EQ(Diamonds(), 60);
}

TEST_F(Shop, APaymentTakesAllOrNothing) {
    Diamonds() = 1;
    // Fractions are rounded up: 1.2 asks for 2 diamonds and is refused with 1, while 0.2 later
    // takes that 1. The payment of -3 succeeds without adding anything, or the balance would not
    // end at 0.
    EXPECT_FALSE(PaymentUI::PayGold(1.2));
    EXPECT_EQ(TakeAlert(), "Not enough diamonds");
    EXPECT_TRUE(PaymentUI::PayGold(-3));
    EXPECT_TRUE(PaymentUI::PayGold(0.2));
    EXPECT_EQ(Diamonds(), 0);

    int deliveries = 0;
    const auto deliver = Callback<>::Unowned([&] { ++deliveries; });
    // The park holds 1000 coins: 1001 is refused without a delivery, and exactly 1000 is taken and
    // leaves 0.
    PaymentUI::PayMoneyWihoutComfirm(1001, deliver);
    EXPECT_EQ(TakeAlert(), "Not enough coins");
    PaymentUI::PayMoney("All of it?", 1000, deliver);
    Press("Confirm.btnEnter");
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(SceneData::Current().cash(), 0);
}

}  // namespace
