/*
 * Requests a banner ad on construction and follows it through the service's events. Loading sets
 * `available` and a failure clears it, so ShowAds knows whether to request again. Closing a banner
 * requests the next one.
 */
#include "core/services/custom_banner_ad.h"

#include "platform/services/log.h"

namespace thicket {

CustomBannerAd::CustomBannerAd(std::string adUnitID) : GoogleAdsBase(std::move(adUnitID)) {
    // The base is already built here, so this virtual call reaches the class's own override.
    Initialize();
}

void CustomBannerAd::Initialize() {
    VideoService::Current().Initialize([] {});
    InitializeAd();
    Request();
    SetAdsEvent();
}

void CustomBannerAd::ShowAds() {
    if (!available) Request();
}

void CustomBannerAd::DestroyAds() {
    _bannerView->Destroy();
    available = false;
}

void CustomBannerAd::InitializeAd() {
    available = false;
    _bannerView = VideoService::Current().CreateBanner(adUnitId);
}

void CustomBannerAd::Request() {
    try {
        // A standard exception from Load is logged and goes no further, so it breaks neither the
        // constructor nor OnAdClosed.
        _bannerView->Load();
    } catch (const std::exception& error) {
        Log::Error("요청 에러 : {}", error.what());
    }
}

void CustomBannerAd::SetAdsEvent() {
    Subscribe(*this, _bannerView->onLoaded, &CustomBannerAd::OnAdLoaded);
    Subscribe(*this, _bannerView->onFailedToLoad, &CustomBannerAd::OnAdFailedToLoad);
    Subscribe(*this, _bannerView->onClosed, &CustomBannerAd::OnAdClosed);
}

void CustomBannerAd::OnAdLoaded(BannerAd& /*sender*/, const VideoEventArgs& /*args*/) {
    available = true;
}

void CustomBannerAd::OnAdFailedToLoad(BannerAd& /*sender*/, const VideoEventArgs& /*args*/) {
    available = false;
}

// The player has come back from what it advertised.
void CustomBannerAd::OnAdClosed(BannerAd& /*sender*/, const VideoEventArgs& /*args*/) {
    Request();
}

}  // namespace thicket
