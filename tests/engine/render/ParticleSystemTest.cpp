/*
 * Runs particle systems built from markup and counts the particles they draw, to check bursts,
 * steady streams and how both die out.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/TriangleBatch.h"
#include "support/EngineTest.h"

namespace {

class Particles : public EngineTest {
protected:
    Ref<ParticleSystem> MakeSystem(std::string_view attributes) {
        // A constant expression, as fmt needs to check the format string while compiling.
        constexpr auto kSystem =
            R"(<node><ParticleSystem {}><extrude points="0 0, 1 0, 0 1"/></ParticleSystem></node>)";
        return Make(fmt::format(kSystem, attributes))->GetComponent<ParticleSystem>();
    }

    static size_t CountDrawn(const ParticleSystem& system) {
        TriangleBatch batch;
        batch.Begin({.halfSize = Vec2(1000)}, {}, 0);
        system.AddTo(batch);
        // The extruded shape has three corners, so each particle adds one triangle to the batch.
        return batch.solid.size() / 3;
    }
};

TEST_F(Particles, ABurstWaitsForPlayAndDiesOut) {
    const auto system = MakeSystem(R"(burst="7" life="1" autoplay="false")");
    EXPECT_EQ(CountDrawn(*system), 0u);
    system->Play();
    Run(0.5);
    EXPECT_EQ(CountDrawn(*system), 7u);
    Run(0.6);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Particles, AStreamThinsOutAfterStop) {
    const auto system = MakeSystem(R"(rate="10" life="2")");
    Run(5.05);
    // Ten a second, each living 2 s, keep 20 alive. The extra 0.05 s keeps the count clear of the
    // moment when one is born or dies.
    EXPECT_EQ(CountDrawn(*system), 20u);
    system->Stop();
    Run(1);
    // Those born in the last second before the stop are left, which is 10.
    EXPECT_EQ(CountDrawn(*system), 10u);
    Run(1.1);
    EXPECT_FALSE(system->IsPlaying());
}

}  // namespace
