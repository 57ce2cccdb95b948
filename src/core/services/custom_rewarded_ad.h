// The video that the result screen offers. Watched to its reward, it pays the match's gold twice more.
#pragma once

#include <memory>
#include <string>

#include "core/services/google_ads_base.h"
#include "platform/scene/ref.h"

namespace thicket {

class GameOverPopup;

class CustomRewardedAd final : public GoogleAdsBase, public Tracked {
public:
    explicit CustomRewardedAd(std::string adUnitID);

    void Initialize() override;  // Starts loading a new video.
    void ShowAds() override;     // Without a loaded video it initialises instead.
    void DestroyAds() override {}
    void InitializeCallback() override;
    void SetReward(int coin) { rewardCoin = coin; }
    void InitializeUnlessAvailable() {
        if (!available) Initialize();
    }

    AdsEventDelegate OnAdLoadedEvent;
    AdsEventDelegate OnAdfailedEvent;
    AdsEventDelegate OnAdOpenedEvent;
    AdsEventDelegate OnAdClosedEvent;
    AdsEventDelegate OnEarnedRewardEvent;
    AdsEventDelegate OnFailedToShowEvent;

    // Set by the result screen.
    int rewardCoin = 0;
    Ref<GameOverPopup> gameOverPopup;

private:
    void InitializeAd() override;
    void Request() override;
    void SetAdsEvent() override;

    void OnAdLoaded(RewardedVideo& sender, const VideoEventArgs& args);
    void OnAdFailedToLoad(RewardedVideo& sender, const VideoEventArgs& args);
    void OnAdOpening(RewardedVideo& sender, const VideoEventArgs& args);
    void OnRewardedFailedToShow(RewardedVideo& sender, const VideoEventArgs& args);
    void OnRewardedAdClosed(RewardedVideo& sender, const VideoEventArgs& args);
    void OnUserEarnedReward(RewardedVideo& sender, const VideoEventArgs& args);

    std::shared_ptr<RewardedVideo> _rewardedAds;
};

}  // namespace thicket
