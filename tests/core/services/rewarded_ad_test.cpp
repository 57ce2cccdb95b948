/*
 * Plays rewarded videos through the local service and checks the gold, the order of events and the
 * log. A test usually waits for a loaded video, sets the reward, shows the video and lets it end
 * or closes it early. Failures are switched on per step, and the last tests replace the manager or
 * the scene while a video is loading or running.
 */
#include <limits>

#include "core/services/google_ads_manager.h"
#include "data/player_manager.h"
#include "match/game_over_popup.h"
#include "platform/fault.h"
#include "platform/scene/scenes.h"
#include "platform/services/local_video.h"
#include "platform/ui/interface.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

class RewardedAd : public EngineTest {
protected:
    static int Gold() { return PlayerManager::Instance().InfoArgs().gold; }
    static void Fail(VideoFailure step) { PerRun<LocalVideoSettings>().failure = step; }
    static bool IsShowing() { return Find("CloseVideo") != nullptr; }

    void WaitForVideo() {
        RunUntil([&] { return ad.available; });
    }
    void WatchToTheEnd() {
        RunUntil([] { return !IsShowing(); });
    }

    // The reward is set before the video opens, as it may be paid at any time after that. Two
    // frames then give the video time to appear.
    void Show(int coin) {
        WaitForVideo();
        ad.SetReward(coin);
        ad.ShowAds();
        RunFrames(2);
    }

    // Refers to the wrapper of the manager that exists when the test starts; after a restart it
    // has to be fetched again.
    CustomRewardedAd& ad = *GoogleAdsManager::Instance().rewardedAd;
    const int goldBefore = Gold();
};

TEST_F(RewardedAd, WatchedVideoPaysTwiceTheGoldOnceEvenWithoutItsResultScreen) {
    SceneObject& resultScreen = SceneObject::Create("Result");
    resultScreen.SetActive(false);
    ad.gameOverPopup = &resultScreen.Add<GameOverPopup>();
    std::string events;
    ad.OnAdLoadedEvent.Add([&](auto&&...) { events += "loaded "; });
    ad.OnAdOpenedEvent.Add([&](auto&&...) { events += "opened "; });
    ad.OnEarnedRewardEvent.Add([&](auto&&...) { events += "earned "; });
    ad.OnAdClosedEvent.Add([&](auto&&...) { events += "closed "; });

    Show(70);
    // An empty scene takes the place of the current one while the video runs, so the result screen
    // is gone when the reward arrives.
    Scenes::Register(0, [](SceneObject&) {});
    Scenes::Load(0);
    WatchToTheEnd();
    WaitForVideo();

    // Twice 70 is 140. The single "earned" in the next check rules out a second payment, and the
    // last "loaded" belongs to the following video.
    EXPECT_EQ(Gold(), goldBefore + 140);
    EXPECT_EQ(events, "loaded opened earned closed loaded ");
}

TEST_F(RewardedAd, VideoClosedEarlyPaysNothingAndTheNextOneLoads) {
    Show(70);
    // Something lies under the very corner of the screen, so the video covers the interface behind
    // it.
    EXPECT_FALSE(Interface::ElementsAt({1, 1}).empty());
    RunFor(3);
    Tap("CloseVideo");
    EXPECT_FALSE(IsShowing());
    RunFor(5);
    EXPECT_EQ(Gold(), goldBefore);
    EXPECT_TRUE(ad.available);
}

TEST_F(RewardedAd, HugeRewardDoesNotOverflow) {
    // Doubled, this is 4'000'000'000, beyond the int maximum of 2'147'483'647, so the balance must
    // stop there and not wrap round.
    Show(2'000'000'000);
    WatchToTheEnd();
    EXPECT_EQ(Gold(), std::numeric_limits<int>::max());
}

TEST_F(RewardedAd, FailedLoadIsNotRetriedUntilAVideoIsAskedFor) {
    Fail(VideoFailure::Load);
    RunFor(1);
    EXPECT_EQ(CountLogged("보상형 광고 로드 실패"), 1);
    Fail(VideoFailure::None);
    RunFor(5);
    EXPECT_FALSE(ad.available);

    // With nothing loaded this call just starts a load; the video must not open by itself when it
    // arrives.
    ad.ShowAds();
    WaitForVideo();
    EXPECT_FALSE(IsShowing());
}

TEST_F(RewardedAd, FailedShowAndFailedRequestOnlyLog) {
    Fail(VideoFailure::Show);
    Show(70);
    EXPECT_EQ(CountLogged("보상형 광고 시작 실패"), 1);
    EXPECT_FALSE(IsShowing());
    // A video that failed to start is not used up.
    EXPECT_TRUE(ad.available);

    Fail(VideoFailure::Request);
    ad.Initialize();
    EXPECT_EQ(CountLogged("요청 에러 : ", LogLevel::Error), 1);
    EXPECT_EQ(Gold(), goldBefore);
}

TEST_F(RewardedAd, DroppedVideoStillReportsAndIsThenFreed) {
    const auto witness = std::make_shared<int>();
    // Each loaded video holds a copy of the witness in its closing handler, so the use count tells
    // how many videos are still alive.
    ad.OnAdLoadedEvent.Add(
        [&](RewardedVideo& video, const VideoEventArgs&) { video.onClosed.Add([witness](auto&&...) {}); });
    for (int i = 0; i < 5; ++i) ad.Initialize();
    RunFor(1);
    // Five calls here and the load begun by the fixture make six.
    EXPECT_EQ(CountLogged("보상형 광고 로드 성공"), 6);
    EXPECT_EQ(witness.use_count(), 2);  // This one and the current video's.
}

TEST_F(RewardedAd, NewManagerTakesOverWhileTheOldOneIsLoading) {
    ReplaceAsset("settings/advertising.txt", "test-unit trial\nlive-unit real\n");
    Restart();
    CustomRewardedAd& first = *GoogleAdsManager::Instance().rewardedAd;
    EXPECT_EQ(first.adUnitId, "real");
    // Asks for the test unit, while the manager made on first use took the live one. Both loads
    // must finish, so the old wrapper has to outlive its manager's replacement.
    GoogleAdsManager::Create(true);
    RunFor(1);
    EXPECT_EQ(GoogleAdsManager::Instance().rewardedAd->adUnitId, "trial");
    EXPECT_EQ(CountLogged("보상형 광고 로드 성공"), 2);
    EXPECT_TRUE(first.available);
}

TEST_F(RewardedAd, AnUnreadableUnitSettingStopsTheStart) {
    // The first text has one word too many on its second line, the other leaves a required entry
    // out.
    const std::pair<const char*, const char*> cases[] = {
        {"test-unit trial\nlive-unit real extra\n", "advertising.txt, line 2"},
        {"test-unit trial\n", "\"live-unit\" is missing"},
    };
    for (const auto& [settings, problem] : cases) {
        ReplaceAsset("settings/advertising.txt", settings);
        Restart();
        EXPECT_THAT([] { GoogleAdsManager::Instance(); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(problem)))
            << settings;
    }
}

TEST_F(RewardedAd, EarlierWrapperStillPaysItsVideoAfterANewManagerAndANewScene) {
    SceneObject& resultScreen = SceneObject::Create("Result");
    resultScreen.SetActive(false);
    ad.gameOverPopup = &resultScreen.Add<GameOverPopup>();
    std::string events;
    ad.OnEarnedRewardEvent.Add([&](auto&&...) { events += "earned "; });
    ad.OnAdClosedEvent.Add([&](auto&&...) { events += "closed "; });

    Show(70);
    // Replaces the manager in the middle of the video. The handlers and the reward of 70 belong to
    // the first wrapper, so that one has to stay alive until the video closes.
    GoogleAdsManager& second = GoogleAdsManager::Create(false);
    Scenes::Register(0, [](SceneObject&) {});
    Scenes::Load(0);
    WatchToTheEnd();

    EXPECT_EQ(events, "earned closed ");
    EXPECT_EQ(Gold(), goldBefore + 140);
    EXPECT_EQ(&GoogleAdsManager::Instance(), &second);
    EXPECT_NE(second.rewardedAd.get(), &ad);
}

}  // namespace
}  // namespace thicket
