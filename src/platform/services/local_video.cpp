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

class LocalVideo final : public RewardedVideo, public std::enable_shared_from_this<LocalVideo> {
public:
    void Load() override {
        if (Fails(VideoFailure::Request)) throw std::runtime_error("The request could not be sent");
        PerRun<Host>().component->StartSequence(Loading(shared_from_this()));
    }

    bool IsLoaded() const override { return _isLoaded; }

    void Show() override { PerRun<Host>().component->StartSequence(Showing(shared_from_this())); }

private:
    // A sequence holds its video, which so lives exactly as long as it has something to report.
    static Sequence Loading(std::shared_ptr<LocalVideo> video);
    static Sequence Showing(std::shared_ptr<LocalVideo> video);

    // A listener that throws must not leave the card on the screen.
    void Report(const VideoEvent& event, const VideoEventArgs& args = {}) {
        RunGuarded([&] { event.Raise(*this, args); });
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

}  // namespace

std::shared_ptr<RewardedVideo> LocalVideoService::CreateRewardedVideo(std::string_view /*unitId*/) {
    return std::make_shared<LocalVideo>();
}

}  // namespace thicket
