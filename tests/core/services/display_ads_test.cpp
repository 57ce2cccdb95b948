/*
 * Runs the banner and interstitial wrappers against the local video service and watches them
 * through a service that forwards each call. The watcher counts initializations and keeps the
 * banners and interstitials it creates, so a test can tell a reload of the same ad from the making
 * of a new one.
 */
#include "core/services/custom_banner_ad.h"
#include "core/services/custom_interstial_ad.h"
#include "platform/services/local_video.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

// The local service, keeping what the wrappers ask of it.
class WatchedService final : public VideoService {
public:
    void Initialize(std::function<void()> onInitialized) override {
        ++initializations;
        _local.Initialize(std::move(onInitialized));
    }
    std::shared_ptr<RewardedVideo> CreateRewardedVideo(std::string_view unitId) override {
        return _local.CreateRewardedVideo(unitId);
    }
    std::shared_ptr<BannerAd> CreateBanner(std::string_view unitId) override {
        // The list shares ownership with the wrapper, so an ad can still be examined after the
        // wrapper has let go of it.
        return banners.emplace_back(_local.CreateBanner(unitId));
    }
    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) override {
        return interstitials.emplace_back(_local.CreateInterstitial(unitId));
    }

    int initializations = 0;
    std::vector<std::shared_ptr<BannerAd>> banners;
    std::vector<std::shared_ptr<InterstitialAd>> interstitials;

private:
    LocalVideoService _local;
};

class DisplayAds : public EngineTest {
protected:
    DisplayAds() {
        auto installed = std::make_unique<WatchedService>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty and passes
        // ownership on.
        service = installed.get();
        VideoService::Install(std::move(installed));
    }

    WatchedService* service = nullptr;
};

TEST_F(DisplayAds, BannerReadiesTheServiceLoadsAndLoadsAgainAfterItIsClosed) {
    CustomBannerAd banner("banner-unit");
    EXPECT_EQ(service->initializations, 1);
    RunFor(1);
    EXPECT_TRUE(banner.available);

    // Set before the closing is reported, so the reload it triggers fails and the banner stays
    // unavailable. The count of one shows that no second banner was made.
    PerRun<LocalVideoSettings>().failure = VideoFailure::Load;
    service->banners.at(0)->onClosed.Raise(*service->banners.at(0), {});
    RunFor(1);
    EXPECT_FALSE(banner.available);
    EXPECT_EQ(service->banners.size(), 1);

    PerRun<LocalVideoSettings>().failure = VideoFailure::None;
    // Asking for a banner that is not available starts the next load.
    banner.ShowAds();
    RunFor(1);
    EXPECT_TRUE(banner.available);
    banner.DestroyAds();
    EXPECT_FALSE(banner.available);
}

TEST_F(DisplayAds, InterstitialShowsAndLoadsAgainOnTheSameObjectUntilItIsMadeAnew) {
    CustomInterstialAd interstitial("interstitial-unit");
    // Unlike the banner, this wrapper does not initialize the service itself.
    EXPECT_EQ(service->initializations, 0);
    RunFor(1);
    interstitial.ShowAds();
    RunFrames(2);
    Tap("CloseVideo");
    EXPECT_FALSE(interstitial.available);
    RunFor(1);
    EXPECT_TRUE(interstitial.available);
    EXPECT_TRUE(service->interstitials.at(0)->IsLoaded());

    // Making it anew drops the loaded ad and creates a second one, which loads but is not shown.
    interstitial.Initialize();
    EXPECT_FALSE(service->interstitials.at(0)->IsLoaded());
    RunFor(1);
    EXPECT_EQ(service->interstitials.size(), 2);
    EXPECT_TRUE(interstitial.available);
    EXPECT_EQ(Find("CloseVideo"), nullptr);
}

}  // namespace
}  // namespace thicket
