#include "platform/services/local_video.h"

#include "platform/fault.h"
#include "platform/format.h"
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

void StartOnHost(Sequence sequence) {
    PerRun<Host>().component->StartSequence(std::move(sequence));
}

void ThrowIfRequestFails() {
    if (Fails(VideoFailure::Request)) throw std::runtime_error("The request could not be sent");
}

// A listener that throws must not leave the card on the screen.
template <class Ad, class AdEvent>
void RaiseGuarded(Ad& ad, const AdEvent& event, const VideoEventArgs& args = {}) {
    RunGuarded([&] { event.Raise(ad, args); });
}

// A full-screen advertisement of the kind named: it loads after a short wait and shows as the card. Its
// sequences hold it, so it lives exactly as long as it has something to report.
template <class Ad>
class LocalFullScreenAd : public Ad, public std::enable_shared_from_this<LocalFullScreenAd<Ad>> {
public:
    explicit LocalFullScreenAd(std::string_view kind) : _kind(kind) {}

    void Load() override {
        ThrowIfRequestFails();
        StartOnHost(Loading(this->shared_from_this()));
    }

    bool IsLoaded() const override { return _isLoaded; }

    void Show() override { StartOnHost(Showing(this->shared_from_this())); }

protected:
    using AdEvent = decltype(Ad::onLoaded);

    void Report(const AdEvent& event, const VideoEventArgs& args = {}) {
        if (!_isDestroyed) RaiseGuarded<Ad>(*this, event, args);
    }

    // How long the card stays, and what the player has seen of it as each of its frames passes.
    virtual float CardSeconds() const { return kVideoSeconds; }
    virtual void Watch(float /*before*/, float /*after*/) {}

    bool _isLoaded = false;
    bool _isDestroyed = false;  // It reports nothing more.

private:
    static Sequence Loading(std::shared_ptr<LocalFullScreenAd> ad);
    static Sequence Showing(std::shared_ptr<LocalFullScreenAd> ad);

    std::string_view _kind;
};

template <class Ad>
Sequence LocalFullScreenAd<Ad>::Loading(std::shared_ptr<LocalFullScreenAd> ad) {
    co_await Seconds(kLoadSeconds);
    if (ad->_isDestroyed) co_return;
    ad->_isLoaded = !Fails(VideoFailure::Load);
    if (ad->_isLoaded) {
        ad->Report(ad->onLoaded);
    } else {
        ad->Report(ad->onFailedToLoad, {.message = Format("No {} is on offer", ad->_kind)});
    }
}

template <class Ad>
Sequence LocalFullScreenAd<Ad>::Showing(std::shared_ptr<LocalFullScreenAd> ad) {
    if (!std::exchange(ad->_isLoaded, false) || Fails(VideoFailure::Show)) {
        co_await NextFrame();
        ad->Report(ad->onFailedToShow, {.message = Format("The {} cannot be played", ad->_kind)});
        co_return;
    }

    VideoCard& card = VideoCard::Open(PerRun<LocalVideoSettings>().look());
    co_await NextFrame();
    ad->Report(ad->onOpening);

    for (float watched = 0; watched < ad->CardSeconds() && !card.IsCloseAsked();) {
        const float before = std::exchange(watched, watched + Time::Delta());
        card.ShowProgress(watched, kVideoSeconds);
        ad->Watch(before, watched);
        co_await NextFrame();
    }
    card.Object().Destroy();
    ad->Report(ad->onClosed);
}

// It thanks the player for a moment after the reward.
class LocalVideo final : public LocalFullScreenAd<RewardedVideo> {
public:
    LocalVideo() : LocalFullScreenAd("video") {}

private:
    float CardSeconds() const override { return kVideoSeconds + kThanksSeconds; }

    void Watch(float before, float after) override {
        if (before < kVideoSeconds && after >= kVideoSeconds) {
            Report(onRewardEarned, {.rewardType = "Reward", .rewardAmount = 1});
        }
    }
};

class LocalInterstitial final : public LocalFullScreenAd<InterstitialAd> {
public:
    LocalInterstitial() : LocalFullScreenAd("advertisement") {}

    void Destroy() override {
        _isDestroyed = true;
        _isLoaded = false;
    }
};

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
