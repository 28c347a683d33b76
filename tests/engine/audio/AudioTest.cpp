/*
 * Plays one real clip through an audio source and reads the same file directly with the Vorbis
 * reader, to check how long it sounds and that it loops without a gap.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VorbisReader.h"
#include "support/EngineTest.h"

class AudioTest : public EngineTest {
protected:
    const AudioClip& clip = Resources::Require<AudioClip>("sfx/sfx_poster");
};

TEST_F(AudioTest, ASourcePlaysForTheClipsLengthAtItsPitchOrUntilStopped) {
    const auto source = Make(R"(<node><AudioSource clip="sfx/sfx_poster"/></node>)")->GetComponent<AudioSource>();
    source->Play();
    EXPECT_THAT(audio.played, testing::ElementsAre("sfx/sfx_poster"));
    source->SetPitch(2);
    // Double pitch halves the playing time, so the two checks fall 0.1 s before and 0.1 s after
    // the end.
    Run(clip.GetLength() / 2 - 0.1);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetLoop(true);
    Run(clip.GetLength() * 2);
    EXPECT_TRUE(source->IsPlaying());
    source->GetNode().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopRepeatsSampleForSample) {
    VorbisReader once(clip.GetFile());
    // Room for a second more than the clip, counting the samples of all channels. The resize then
    // keeps just what was decoded.
    std::vector<int16_t> pass(static_cast<size_t>((clip.GetLength() + 1) * once.GetSampleRate() * once.GetChannels()));
    pass.resize(once.Read(pass, false));
    ASSERT_GT(pass.size(), 0u);

    std::vector<int16_t> looped(pass.size() * 2);
    ASSERT_EQ(VorbisReader(clip.GetFile()).Read(looped, true), looped.size());
    // A gap or a lost sample at the seam would shift the second pass against the first.
    EXPECT_TRUE(std::ranges::equal(std::span(looped).last(pass.size()), pass));
}
