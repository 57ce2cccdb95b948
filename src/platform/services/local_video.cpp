#include "platform/services/local_video.h"

#include "platform/fault.h"
#include "platform/scene/scene_object.h"
#include "platform/services/time.h"

namespace thicket {
namespace {

constexpr float kLoadSeconds = 0.3f;
constexpr float kVideoSeconds = 4;
constexpr float kThanksSeconds = 1;

bool Fails(VideoFailure step) {
    return PerRun<LocalVideoSettings>().failure == step;
}

// The owner of the videos' sequences, which no scene change ends.
struct Host {
    Host() {
        SceneObject& object = SceneObject::Create("LocalVideoService");
        object.KeepAcrossScenes();
        component = &object.Add<Component>();
    }

    Ref<Component> component;
};

// A listener that throws must not leave the card on the screen.
template <class Ad, class AdEvent>
void RaiseGuarded(Ad& ad, const AdEvent& event, const VideoEventArgs& args = {}) {
    RunGuarded([&] { event.Raise(ad, args); });
}

void StartOnHost(Sequence sequence) {
    PerRun<Host>().component->StartSequence(std::move(sequence));
}

void ThrowIfRequestFails() {
    if (Fails(VideoFailure::Request)) throw std::runtime_error("The request could not be sent");
}

class LocalVideo final : public RewardedVideo, public std::enable_shared_from_this<LocalVideo> {
public:
    void Load() override {
        ThrowIfRequestFails();
        StartOnHost(Loading(shared_from_this()));
    }

    bool IsLoaded() const override { return _isLoaded; }

    void Show() override { StartOnHost(Showing(shared_from_this())); }

private:
    // A sequence holds its video, which so lives exactly as long as it has something to report.
    static Sequence Loading(std::shared_ptr<LocalVideo> video);
    static Sequence Showing(std::shared_ptr<LocalVideo> video);

    void Report(const VideoEvent& event, const VideoEventArgs& args = {}) {
        RaiseGuarded(*this, event, args);
    }

    bool _isLoaded = false;
};

Sequence LocalVideo::Loading(std::shared_ptr<LocalVideo> video) {
    co_await Seconds(kLoadSeconds);
    video->_isLoaded = !Fails(VideoFailure::Load);
    if (video->_isLoaded) {
        video->Report(video->onLoaded);
    } else {
        video->Report(video->onFailedToLoad, {.message = "No video is on offer"});
    }
}

Sequence LocalVideo::Showing(std::shared_ptr<LocalVideo> video) {
    if (!std::exchange(video->_isLoaded, false) || Fails(VideoFailure::Show)) {
        co_await NextFrame();
        video->Report(video->onFailedToShow, {.message = "The video cannot be played"});
        co_return;
    }

    VideoCard& card = VideoCard::Open(PerRun<LocalVideoSettings>().look());
    co_await NextFrame();
    video->Report(video->onOpening);

    for (float watched = 0; watched < kVideoSeconds + kThanksSeconds && !card.IsCloseAsked();) {
        const bool wasEarned = watched >= kVideoSeconds;
        watched += Time::Delta();
        card.ShowProgress(watched, kVideoSeconds);
        if (!wasEarned && watched >= kVideoSeconds) {
            video->Report(video->onRewardEarned, {.rewardType = "Reward", .rewardAmount = 1});
        }
        co_await NextFrame();
    }
    card.Object().Destroy();
    video->Report(video->onClosed);
}

// What the banner advertises is never shown, so it is never opened or closed.
class LocalBanner final : public BannerAd, public std::enable_shared_from_this<LocalBanner> {
public:
    void Load() override {
        ThrowIfRequestFails();
        StartOnHost(Loading(shared_from_this()));
    }

    void Destroy() override { _isDestroyed = true; }

private:
    static Sequence Loading(std::shared_ptr<LocalBanner> banner) {
        co_await Seconds(kLoadSeconds);
        if (banner->_isDestroyed) co_return;
        if (Fails(VideoFailure::Load)) {
            RaiseGuarded(*banner, banner->onFailedToLoad, {.message = "No banner is on offer"});
        } else {
            RaiseGuarded(*banner, banner->onLoaded);
        }
    }

    bool _isDestroyed = false;
};

class LocalInterstitial final : public InterstitialAd,
                                public std::enable_shared_from_this<LocalInterstitial> {
public:
    void Load() override {
        ThrowIfRequestFails();
        StartOnHost(Loading(shared_from_this()));
    }

    bool IsLoaded() const override { return _isLoaded; }
    void Show() override { StartOnHost(Showing(shared_from_this())); }

    void Destroy() override {
        _isDestroyed = true;
        _isLoaded = false;
    }

private:
    static Sequence Loading(std::shared_ptr<LocalInterstitial> ad);
    static Sequence Showing(std::shared_ptr<LocalInterstitial> ad);

    void ReportUnlessDestroyed(const InterstitialEvent& event, const VideoEventArgs& args = {}) {
        if (!_isDestroyed) RaiseGuarded(*this, event, args);
    }

    bool _isLoaded = false;
    bool _isDestroyed = false;
};

Sequence LocalInterstitial::Loading(std::shared_ptr<LocalInterstitial> ad) {
    co_await Seconds(kLoadSeconds);
    if (ad->_isDestroyed) co_return;
    ad->_isLoaded = !Fails(VideoFailure::Load);
    if (ad->_isLoaded) {
        ad->ReportUnlessDestroyed(ad->onLoaded);
    } else {
        ad->ReportUnlessDestroyed(ad->onFailedToLoad, {.message = "No advertisement is on offer"});
    }
}

Sequence LocalInterstitial::Showing(std::shared_ptr<LocalInterstitial> ad) {
    if (!std::exchange(ad->_isLoaded, false) || Fails(VideoFailure::Show)) {
        co_await NextFrame();
        ad->ReportUnlessDestroyed(ad->onFailedToShow, {.message = "The advertisement cannot be played"});
        co_return;
    }
    VideoCard& card = VideoCard::Open(PerRun<LocalVideoSettings>().look());
    co_await NextFrame();
    ad->ReportUnlessDestroyed(ad->onOpening);
    for (float watched = 0; watched < kVideoSeconds && !card.IsCloseAsked();) {
        watched += Time::Delta();
        card.ShowProgress(watched, kVideoSeconds);
        co_await NextFrame();
    }
    card.Object().Destroy();
    ad->ReportUnlessDestroyed(ad->onClosed);
}

Sequence CallOnNextFrame(std::function<void()> action) {
    co_await NextFrame();
    RunGuarded(action);
}

}  // namespace

void LocalVideoService::Initialize(std::function<void()> onInitialized) {
    StartOnHost(CallOnNextFrame(std::move(onInitialized)));
}

std::shared_ptr<RewardedVideo> LocalVideoService::CreateRewardedVideo(std::string_view /*unitId*/) {
    return std::make_shared<LocalVideo>();
}

std::shared_ptr<BannerAd> LocalVideoService::CreateBanner(std::string_view /*unitId*/) {
    return std::make_shared<LocalBanner>();
}

std::shared_ptr<InterstitialAd> LocalVideoService::CreateInterstitial(std::string_view /*unitId*/) {
    return std::make_shared<LocalInterstitial>();
}

}  // namespace thicket
