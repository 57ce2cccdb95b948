// A full-screen advertisement without a reward, shown again and again from one wrapper. The game shows none.
#pragma once

#include <memory>
#include <string>

#include "core/services/google_ads_base.h"
#include "platform/services/display_ads.h"

namespace thicket {

class CustomInterstialAd final : public GoogleAdsBase, public Tracked {
public:
    explicit CustomInterstialAd(std::string adUnitID);

    void Initialize() override;  // Destroys the advertisement that it had and loads a new one.
    void ShowAds() override;     // Without a loaded one it asks again.
    void DestroyAds() override;
    void InitializeCallback() override {}  // It has no events of its own.

private:
    void InitializeAd() override;
    void Request() override;
    void SetAdsEvent() override;

    void OnAdLoaded(InterstitialAd& sender, const VideoEventArgs& args);
    void OnAdFailedToLoad(InterstitialAd& sender, const VideoEventArgs& args);
    void OnAdClosed(InterstitialAd& sender, const VideoEventArgs& args);

    std::shared_ptr<InterstitialAd> _interstitial;
};

}  // namespace thicket
