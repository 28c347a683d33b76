#include "support/ParkTest.h"

#include "support/GameData.h"

namespace {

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
