/*
 * Checks which background tracks sound, and how loudly, by reading the playing audio sources under
 * the music node after some frames have run. The fixture's Play runs three frames after a request
 * so that it takes effect, while a bare music.Play leaves it pending.
 */
#include "engine/audio/AudioSource.h"
#include "engine/platform/Settings.h"
#include "framework/audio/SimpleAudioManager.h"
#include "shell/audio/BgmManager.h"
#include "shell/audio/SfxUtils.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

using testing::ElementsAre;
using testing::FloatEq;
using testing::FloatNear;

namespace {

class Music : public EngineTest {
protected:
    /// Of the tracks that play, in the order in which their sources were made.
    std::vector<float> Volumes() {
        std::vector<float> volumes;
        for (const auto& source : music.GetNode().GetComponentsInChildren<AudioSource>()) {
            if (source->IsPlaying()) volumes.push_back(source->GetVolume());
        }
        return volumes;
    }

    void Play(std::string_view track) {
        music.Play(track);
        Run(3 * kFrame);
    }

    BgmManager& music = BgmManager::Instance();
};

TEST_F(Music, TheLatestRequestWinsAndATrackIsNotRestarted) {
    // No frame runs before the next request, so bgm01 is replaced while still pending and is
    // absent from audio.played.
    music.Play("bgm01");
    Play("bgm02");
    Play("bgm02");
    EXPECT_THAT(audio.played, ElementsAre("bgm/bgm02"));
}

TEST_F(Music, APauseMutesTheNewTrackWhileTheOldOneFadesOut) {
    Play("bgm01");
    Play("bgm02");
    music.Pause();
    Run(0.5);
    // The old track comes first and goes on fading through the pause; the new one is already
    // playing, but at volume 0.
    EXPECT_THAT(Volumes(), ElementsAre(FloatNear(0.7f, 0.03f), 0));
    Run(1.2);
    music.Resume();
    EXPECT_THAT(Volumes(), ElementsAre(1));
}

TEST_F(Music, AThirdTrackLeavesNoneBehindPlaying) {
    for (const char* track : {"bgm01", "bgm02", "bgm01"}) Play(track);
    Run(2);
    EXPECT_THAT(Volumes(), ElementsAre(1));
}

TEST_F(Music, StaysDuckedUntilTheLastAttractionSoundHasEnded) {
    LoadTables();
    music.SetTotalVolumn(0.5f);
    Play("bgm01");
    const float length = Resources::Require<AudioClip>("sfx/building/carousel").GetLength();
    SfxUtils::PlayBuildingSfx("city_a", 100001);
    // The second sound starts 0.2 s after the first. The next check falls at length + 0.1, when
    // the first has ended and the second has 0.1 s left; the last one falls at length + 0.3, after
    // both.
    Run(0.2);
    SfxUtils::PlayBuildingSfx("city_a", 100001);
    Run(length - 0.1);
    EXPECT_THAT(Volumes(), ElementsAre(FloatEq(0.15f)));
    Run(0.2);
    EXPECT_THAT(Volumes(), ElementsAre(0.5f));
}

TEST_F(Music, TheStoredVolumesHoldBeforeTheSaveIsRead) {
    Settings::Instance().SetFloat("bgmVolumn", 0.4f);
    Settings::Instance().SetFloat("sfxVolumn", 0.2f);
    Play("bgm01");
    SfxUtils::PlayUIOpen();
    EXPECT_THAT(Volumes(), ElementsAre(0.4f));
    EXPECT_EQ(SimpleAudioManager::Instance().totalVolumn(), 0.2f);
}

}  // namespace
