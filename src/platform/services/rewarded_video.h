// Videos that a player may watch for a reward, as an advertising service offers them, and the service itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/event.h"

namespace thicket {

struct VideoEventArgs {
    std::string message;  // Of a failure.
    std::string rewardType;
    double rewardAmount = 0;
};

class BannerAd;
class InterstitialAd;

// One video, loaded once and shown once. Its events come on the main thread, never from inside Load or Show.
// The service keeps it alive while it loads or shows, so they still come after its owner has dropped it.
class RewardedVideo {
public:
    using VideoEvent = Event<RewardedVideo&, const VideoEventArgs&>;

    virtual ~RewardedVideo() = default;

    virtual void Load() = 0;  // Throws when the request cannot be sent.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    VideoEvent onLoaded;
    VideoEvent onFailedToLoad;
    VideoEvent onOpening;
    VideoEvent onFailedToShow;
    VideoEvent onRewardEarned;
    VideoEvent onClosed;
};

class VideoService {
public:
    // The local stand-in, unless another service has been installed.
    static VideoService& Current();
    static void Install(std::unique_ptr<VideoService> service);  // For the rest of the run.

    virtual ~VideoService() = default;

    // Once, before the first advertisement; the callback comes when the service is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;

    virtual std::shared_ptr<RewardedVideo> CreateRewardedVideo(std::string_view unitId) = 0;
    virtual std::shared_ptr<BannerAd> CreateBanner(std::string_view unitId) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) = 0;
};

}  // namespace thicket
