// The stand-in for an advertising service: its video is a card of our own, and nothing touches a network.
#pragma once

#include <functional>

#include "platform/per_run.h"
#include "platform/services/display_ads.h"
#include "platform/services/rewarded_video.h"
#include "platform/services/video_card.h"

namespace thicket {

enum class VideoFailure { None, Request, Load, Show };

// Reached as PerRun<LocalVideoSettings>().
struct LocalVideoSettings {
    // Asked at each showing, so that the texts follow the language.
    std::function<VideoCardLook()> look = [] { return VideoCardLook{}; };

    VideoFailure failure = VideoFailure::None;  // The step that goes wrong from now on.
};

// Its banner loads and shows nothing; its interstitial is the video's card without the reward.
class LocalVideoService final : public VideoService {
public:
    void Initialize(std::function<void()> onInitialized) override;
    std::shared_ptr<RewardedVideo> CreateRewardedVideo(std::string_view unitId) override;
    std::shared_ptr<BannerAd> CreateBanner(std::string_view unitId) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) override;
};

}  // namespace thicket
