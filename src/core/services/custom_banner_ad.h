// A banner along the bottom of the screen, in the advertising service's standard size. The game shows none.
#pragma once

#include <memory>
#include <string>

#include "core/services/google_ads_base.h"
#include "platform/services/display_ads.h"

namespace thicket {

class CustomBannerAd final : public GoogleAdsBase, public Tracked {
public:
    explicit CustomBannerAd(std::string adUnitID);

    void Initialize() override;  // Readies the advertising service, then asks for a banner.
    void ShowAds() override;     // A banner shows itself once it has loaded; without one it asks again.
    void DestroyAds() override;
    void InitializeCallback() override {}  // It has no events of its own.

private:
    void InitializeAd() override;
    void Request() override;
    void SetAdsEvent() override;

    void OnAdLoaded(BannerAd& sender, const VideoEventArgs& args);
    void OnAdFailedToLoad(BannerAd& sender, const VideoEventArgs& args);
    void OnAdClosed(BannerAd& sender, const VideoEventArgs& args);

    std::shared_ptr<BannerAd> _bannerView;
};

}  // namespace thicket
