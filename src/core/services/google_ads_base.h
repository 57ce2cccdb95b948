// What the wrappers of all advertisement formats have in common.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/scene/ref.h"
#include "platform/services/rewarded_video.h"

namespace thicket {

class GoogleAdsBase {
public:
    using AdsEventDelegate = RewardedVideo::VideoEvent;

    explicit GoogleAdsBase(std::string adUnitID) : adUnitId(std::move(adUnitID)) {}
    virtual ~GoogleAdsBase() = default;
    GoogleAdsBase(const GoogleAdsBase&) = delete;
    GoogleAdsBase& operator=(const GoogleAdsBase&) = delete;

    virtual void Initialize() = 0;
    virtual void ShowAds() = 0;
    virtual void DestroyAds() = 0;
    virtual void InitializeCallback() = 0;  // Removes every subscriber of the wrapper's events.

    std::string adUnitId;
    bool available = false;  // From a successful load until the next Initialize or a failed load.

protected:
    virtual void InitializeAd() = 0;
    virtual void Request() = 0;
    virtual void SetAdsEvent() = 0;

    // An advertisement that is still loading or showing can outlive its wrapper, which then hears no more.
    template <class Wrapper, class AdEvent, class Handler>
    static void Subscribe(Wrapper& wrapper, AdEvent& event, Handler handler) {
        event.Add([self = Ref<Wrapper>(&wrapper), handler](auto& sender, const VideoEventArgs& args) {
            if (self) std::invoke(handler, *self, sender, args);
        });
    }
};

}  // namespace thicket
