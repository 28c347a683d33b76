/*
 * Plays one clip several times over and reads the volume and number of the sources that the
 * manager keeps under its node.
 */
#include "framework/audio/SimpleAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace {

class Effects : public EngineTest {
protected:
    std::vector<Ref<AudioSource>> Sources() { return effects.GetNode().GetComponentsInChildren<AudioSource>(); }

    SimpleAudioManager& effects = SimpleAudioManager::Instance();
    const AudioClip& clip = Resources::Require<AudioClip>("sfx/sfx_openui");
};

TEST_F(Effects, GetQuieterAsTheyOverlapAndRecoverAfterwards) {
    effects.SetTotalVolumn(0.5f);
    effects.PlayAudio(&clip);
    EXPECT_FLOAT_EQ(Sources()[0]->GetVolume(), 0.5f);
    effects.PlayAudio(&clip);
    // Two sounds at once bring each down to 85 percent: 0.5 * 0.85.
    EXPECT_FLOAT_EQ(Sources()[0]->GetVolume(), 0.425f);
    Run(clip.GetLength() + 0.1);
    // The clip has ended by now, so nothing overlaps any more.
    EXPECT_FLOAT_EQ(Sources()[0]->GetVolume(), 0.5f);
}

TEST_F(Effects, TheSixteenthTakesOverASource) {
    for (int i = 0; i < 16; ++i) effects.PlayAudio(&clip);
    EXPECT_EQ(audio.played.size(), 16U);
    ASSERT_EQ(Sources().size(), 15U);
    // However many sounds overlap, the volume goes no lower than this.
    EXPECT_FLOAT_EQ(Sources()[0]->GetVolume(), 0.1f);
}

}  // namespace
