/*
 * Checks what comes of a request for a rewarded video: a reward, an alert, an offer to retry, or
 * nothing yet after a skip. Start begins the music and the ad manager, Request asks for a video
 * under a letter, and the fake service is set beforehand to load, fail, hang or finish. A test
 * that wants another service sets it before it restarts the application and makes the layers
 * again.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/ads/ADManager.h"
#include "shell/ads/PosterVideoService.h"
#include "shell/ads/UIPosterVideo.h"
#include "shell/audio/BgmManager.h"
#include "shell/ui/common/AlertBox.h"
#include "shell/ui/common/Confirm.h"
#include "shell/ui/common/LoadingUI.h"
#include "support/ShellTest.h"

namespace {

using Loading = FakeVideoService::Loading;

// Makes the inherited member public, so that a test can report an error at a moment of its choice.
struct NoisyVideoService : FakeVideoService {
    using FakeVideoService::NotifyError;
};

class RewardedVideo : public ShellTest {
protected:
    // The services have to outlive the application.
    ~RewardedVideo() override { app.reset(); }

    void Start() {
        BgmManager::Instance().Play("bgm01");
        ADManager::Instance().Init();
        Settle();
    }
    // The letter is appended when the reward is paid, so rewards shows which requests were paid
    // and in what order.
    void Request(char reward) {
        ADManager::Instance().PlayAD({&owner, [this, reward] { rewards += reward; }}, "Test");
        Settle();
    }
    static float MusicVolume() {
        return BgmManager::Instance().GetNode().GetComponentInChildren<AudioSource>()->GetVolume();
    }

    Object owner;
    std::string rewards;
    PosterVideoService poster;
    NoisyVideoService noisy;
};

TEST_F(RewardedVideo, ThePosterPaysWhenWatchedAndASkippedRewardWaitsForThat) {
    services.video = &poster;
    Restart();
    MakeLayers();
    Start();

    Request('a');
    EXPECT_EQ(MusicVolume(), 0);
    Tap(Find<UIPosterVideo>()->btnSkip);
    Settle();
    EXPECT_FALSE(Find<UIPosterVideo>() || Find<LoadingUI>());
    EXPECT_EQ(MusicVolume(), 1);

    Request('b');
    Run(4.5);
    EXPECT_EQ(Find<UIPosterVideo>()->textCountdown->GetText(), "1");
    EXPECT_EQ(rewards, "");
    Run(0.5);
    // About five seconds of watching pay for both requests: the skipped a was held back and comes
    // first.
    EXPECT_EQ(rewards, "ab");
    EXPECT_FALSE(Find<UIPosterVideo>() || Find<LoadingUI>());
    EXPECT_EQ(MusicVolume(), 1);
}

TEST_F(RewardedVideo, AnUnsupportedDeviceGivesAnAlertAndNothingElse) {
    video.supported = false;
    Start();
    Request('a');
    EXPECT_TRUE(Find<AlertBox>());
    EXPECT_EQ(rewards, "");
}

TEST_F(RewardedVideo, AFailureOffersARetryWhichKeepsTheReward) {
    video.loading = Loading::Fails;
    Start();
    Request('a');
    // Both retries go through Confirm without a new request, yet a is paid, and only once, when
    // the second of them succeeds.
    video.loading = Loading::Succeeds;
    video.result = VideoResult::Failed;
    Tap(Find<Confirm>()->btnEnter);
    Run(1);
    EXPECT_EQ(MusicVolume(), 1);
    EXPECT_EQ(rewards, "");

    video.result = VideoResult::Finished;
    Tap(Find<Confirm>()->btnEnter);
    Settle();
    EXPECT_EQ(rewards, "a");
}

TEST_F(RewardedVideo, ARequestAfterAnUnnoticedTimeOutIsTimedTooAndCancellingGivesItUp) {
    video.loading = Loading::Hangs;
    Start();
    // The hanging load runs out with nobody asking, so no offer to retry appears. The later
    // request gets a time limit of its own: still loading after 29 s, given up by 30.5 s.
    Run(31);
    EXPECT_FALSE(Find<Confirm>());
    Request('a');
    Run(29);
    EXPECT_TRUE(Find<LoadingUI>());
    Run(1.5);
    EXPECT_FALSE(Find<LoadingUI>());
    Tap(Find<Confirm>()->btnCancel);

    video.loading = Loading::Succeeds;
    Request('b');
    EXPECT_EQ(rewards, "b");
}

TEST_F(RewardedVideo, ARequestEndsEvenWhenTheServiceForgetsItsVideo) {
    // Without a result the video never reports its end, so the time limit has to free the waiting
    // requests.
    video.result.reset();
    Start();
    Request('a');
    Request('b');
    video.Reset();
    Run(31);
    EXPECT_FALSE(Find<LoadingUI>());
    EXPECT_TRUE(Find<Confirm>());
}

TEST_F(RewardedVideo, AFailedPreloadIsRetriedQuietlyAfterFortySeconds) {
    video.loading = Loading::Fails;
    Start();
    Run(39);
    EXPECT_EQ(video.loadCount, 1);
    Run(1);
    EXPECT_EQ(video.loadCount, 2);
    EXPECT_FALSE(Find<Confirm>());
}

TEST_F(RewardedVideo, AReadyVideoPlaysInSpiteOfAnEarlierError) {
    services.video = &noisy;
    Restart();
    MakeLayers();
    Start();
    noisy.NotifyError("about some other placement");

    Request('a');

    EXPECT_EQ(rewards, "a");
}

}  // namespace
