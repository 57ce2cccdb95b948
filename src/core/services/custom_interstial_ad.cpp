/*
 * Keeps one full-screen advertisement loaded and uses the same object for showing after showing.
 * Construction makes it, starts its load and subscribes three handlers, which keep `available` in
 * step with what the advertisement reports. Showing asks the advertisement itself, not that flag,
 * and a close starts the next load.
 */
#include "core/services/custom_interstial_ad.h"

#include "platform/services/log.h"

namespace thicket {

CustomInterstialAd::CustomInterstialAd(std::string adUnitID) : GoogleAdsBase(std::move(adUnitID)) {
    Initialize();
}

void CustomInterstialAd::Initialize() {
    InitializeAd();
    Request();
    SetAdsEvent();
}

void CustomInterstialAd::ShowAds() {
    if (_interstitial->IsLoaded()) {
        _interstitial->Show();
    } else {
        Request();
    }
}

void CustomInterstialAd::DestroyAds() {
    _interstitial->Destroy();
    available = false;
}

void CustomInterstialAd::InitializeAd() {
    available = false;
    // Null on the first call, which comes from the constructor.
    if (_interstitial) _interstitial->Destroy();
    _interstitial = VideoService::Current().CreateInterstitial(adUnitId);
}

void CustomInterstialAd::Request() {
    // A load that throws is logged and goes no further, so construction still completes.
    try {
        _interstitial->Load();
    } catch (const std::exception& error) {
        Log::Error("요청 에러 : {}", error.what());
    }
}

void CustomInterstialAd::SetAdsEvent() {
    Subscribe(*this, _interstitial->onLoaded, &CustomInterstialAd::OnAdLoaded);
    Subscribe(*this, _interstitial->onFailedToLoad, &CustomInterstialAd::OnAdFailedToLoad);
    Subscribe(*this, _interstitial->onClosed, &CustomInterstialAd::OnAdClosed);
}

void CustomInterstialAd::OnAdLoaded(InterstitialAd& /*sender*/, const VideoEventArgs& /*args*/) {
    available = true;
}

void CustomInterstialAd::OnAdFailedToLoad(InterstitialAd& /*sender*/, const VideoEventArgs& /*args*/) {
    available = false;
}

// The same advertisement is loaded again for the next showing.
void CustomInterstialAd::OnAdClosed(InterstitialAd& /*sender*/, const VideoEventArgs& /*args*/) {
    available = false;
    // The subscriptions on this object still stand; running SetAdsEvent again would add every
    // handler once more.
    Request();
}

}  // namespace thicket
