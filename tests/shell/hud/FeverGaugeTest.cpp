#include "business/circus/FeverData.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "shell/audio/BgmManager.h"
#include "shell/ui/LayerManager.h"
#include "support/GameData.h"
#include "support/ShellTest.h"

namespace {

constexpr const char* kPark = "city_a";

/// Speakers that hear only the music, and how fast it goes.
class MusicSpeakers : public AudioOutput {
public:
    std::unique_ptr<Voice> Play(const AudioClip& clip, const Playback& playback) override {
        if (!clip.GetPath().starts_with("bgm/")) return nullptr;
        pitch = playback.pitch;
        return std::make_unique<Track>(pitch);
    }

    /// Of the track heard last.
    float pitch = 0;

private:
    class Track : public Voice {
    public:
        explicit Track(float& pitch) : _pitch(pitch) {}
        void Adjust(const Playback& playback) override { _pitch = playback.pitch; }
        void Update() override {}

    private:
        float& _pitch;
    };
};

class FeverMusic : public ShellTest {
protected:
    FeverMusic() {
        UseFixtureTables(assets);
        services.audio = &speakers;
        Restart();
        MakeLayers();
        StartNewGame();
        BgmManager::Instance().Play("bgm02");
        LayerManager::uiContainer().AddMenu(*Instantiate("UI/HUD/ui_HUD"));
        Settle();
    }
    // The speakers have to outlive the application.
    ~FeverMusic() override { app.reset(); }

    MusicSpeakers speakers;
};

TEST_F(FeverMusic, GoesFasterDuringAFeverAndTwiceAsFastInADoubleOne) {
    const struct {
        int points;
        float pitch;
    } cases[] = {
        {FeverData::GetNormalFeverValue(kPark), 1.5f},
        {FeverData::GetDoubleFeverValue(kPark), 2},
    };
    FeverData& fever = FeverData::Instance();
    ASSERT_EQ(speakers.pitch, 1);
    for (const auto& [points, pitch] : cases) {
        fever.AddFeverValue(kPark, points);
        fever.StartFever(kPark);
        // The gauge looks at the fever twice a second.
        Run(0.5 + kFrame);
        EXPECT_EQ(speakers.pitch, pitch) << points;
        Run(FeverData::GetFeverTime() - 1);
        EXPECT_EQ(speakers.pitch, pitch) << points;

        // The rest of the fever, and half a second.
        Run(0.5 + 0.5 + kFrame);
        EXPECT_EQ(speakers.pitch, 1) << points;
    }
}

}  // namespace
