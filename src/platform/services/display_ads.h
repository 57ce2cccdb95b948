// The advertisements that an advertising service offers besides rewarded videos: banners and interstitials.
#pragma once

#include "platform/event.h"
#include "platform/services/rewarded_video.h"

namespace thicket {

// A strip of the service's standard size along the bottom of the screen. It shows itself once it has loaded.
// Its events come on the main thread, never from inside its own calls.
class BannerAd {
public:
    using BannerEvent = Event<BannerAd&, const VideoEventArgs&>;

    virtual ~BannerAd() = default;

    virtual void Load() = 0;  // Throws when the request cannot be sent.
    virtual void Destroy() = 0;

    BannerEvent onLoaded;
    BannerEvent onFailedToLoad;
    BannerEvent onOpening;  // The player has opened what it advertises,
    BannerEvent onClosed;   // and come back.
};

// A full-screen advertisement with no reward, which may be loaded and shown again and again.
class InterstitialAd {
public:
    using InterstitialEvent = Event<InterstitialAd&, const VideoEventArgs&>;

    virtual ~InterstitialAd() = default;

    virtual void Load() = 0;  // Throws when the request cannot be sent.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;  // It reports nothing more.

    InterstitialEvent onLoaded;
    InterstitialEvent onFailedToLoad;
    InterstitialEvent onOpening;
    InterstitialEvent onFailedToShow;
    InterstitialEvent onClosed;
};

}  // namespace thicket
