/*
 * Writes one box model under the names of the three attractions before the game starts, then
 * combines Driver calls into the steps that park tests share: entering the park, tapping with a
 * pause on either side, and reading an alert while closing it.
 */
#include "support/ParkTest.h"

#include "support/GameData.h"

namespace {

// The collider sits on the outer node and the looping clips on the inner one; the show tests tell
// idle from fast_run by these clip names.
constexpr std::string_view kBoxModel = R"(<template><node>
  <MeshRenderer/>
  <BoxCollider center="0 5 0" size="12 10 12"/>
  <Animation><clip name="all_click" length="0.3" loop="false"/></Animation>
  <node>
    <Animation play="idle"><clip name="idle"/><clip name="fast_run"/></Animation>
    <Mesh><box size="12 10 12" color="red"/></Mesh>
  </node>
</node></template>)";

}  // namespace

ParkTest::ParkTest() {
    UseFixtureTables(assets);
    for (const char* name : {"carousel", "jugglers", "ferris_wheel"}) {
        assets.Write(fmt::format("Scene/city_a/building/{}.xml", name), kBoxModel);
    }
}

void ParkTest::StartInPark(const ParkSetup& setup) {
    game.Start();
    EnterPark(game, setup);
}

void ParkTest::RestartInPark(double secondsAway) {
    game.Restart(secondsAway);
    EnterPark(game);
}

void ParkTest::Press(std::string_view target) {
    // Longer than any window takes to pop in or out.
    constexpr double kSettleSeconds = 0.35;
    game.Until(target);
    game.Wait(kSettleSeconds);
    game.Tap(target);
    game.Wait(kSettleSeconds);
}

std::string ParkTest::TakeAlert() {
    game.Until("AlertBox");
    // The text is read before the press, because the press closes the box that holds it.
    std::string text = game.GetText("AlertBox.textContent");
    Press("AlertBox.btnEnter");
    return text;
}
