#include "business/pay/TimeReduction.h"

#include "shell/config/GlobalConfig.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

namespace {

class FinishPrice : public EngineTest {
protected:
    FinishPrice() {
        UseFixtureTables(assets);
        StartNewGame();
    }
};

TEST_F(FinishPrice, IsTheDiamondsForTheTimeLeftRoundedUp) {
    struct Case {
        float diamondsPerMinute;
        int64_t secondsLeft;
        float price;
    };
    // A factor such as 2/60 has no exact single-precision value, and 300 s of it is a hair above 10.
    for (const auto [diamondsPerMinute, secondsLeft, price] :
         {Case{2, 300, 10}, Case{2, 330, 11}, Case{2, 301, 11}, Case{2, 3600, 120}, Case{1, 90, 2}, Case{6, 100, 10}}) {
        GlobalConfig::Instance().gold2TimeFactor = diamondsPerMinute / 60;
        EXPECT_EQ(TimeReduction::GetFinishPrice(secondsLeft), price)
            << diamondsPerMinute << " a minute, " << secondsLeft << " s";
    }
}

}  // namespace
