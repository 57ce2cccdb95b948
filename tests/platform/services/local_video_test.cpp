/*
 * Drives the advertisements of the local service through engine time and compares the events heard
 * with an exact list. Where it matters that an event comes only after Load or Show has returned,
 * the test wraps the call in Call, and a listener marks what is raised during it. The card's state
 * is read from the text of its Status element.
 */
#include "platform/services/local_video.h"

#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalAds : public EngineTest {
protected:
    LocalAds() {
        PerRun<LocalVideoSettings>().look = [] {
            return VideoCardLook{.waiting = "Watch on", .earned = "Earned"};
        };
    }

    // Notes each event by name, and whether it came from inside a call of the advertisement.
    template <class Ad>
    void Listen(Ad& ad) {
        const auto note = [this](std::string name) {
            return [this, name](auto&&...) { events.push_back(isInCall ? name + " inside" : name); };
        };
        ad.onLoaded.Add(note("loaded"));
        ad.onFailedToLoad.Add(note("not loaded"));
        // Keeps these events from being compiled for a banner, which is listened to for its
        // loading alone.
        if constexpr (!std::is_same_v<Ad, BannerAd>) {
            ad.onOpening.Add(note("opening"));
            ad.onFailedToShow.Add(note("not shown"));
            ad.onClosed.Add(note("closed"));
        }
        if constexpr (std::is_same_v<Ad, RewardedVideo>) ad.onRewardEarned.Add(note("earned"));
    }

    void Call(const std::function<void()>& call) {
        isInCall = true;
        call();
        isInCall = false;
    }

    static std::string Status() { return Element("Status").Get<Text>().text; }

    LocalVideoService service;
    std::vector<std::string> events;
    bool isInCall = false;
};

TEST_F(LocalAds, VideoLoadsThenShowsItsCardUntilTheRewardAndAMomentAfter) {
    const auto video = service.CreateRewardedVideo("unit");
    Listen(*video);
    Call([&] { video->Load(); });
    RunFrames();
    EXPECT_FALSE(video->IsLoaded());
    RunFor(0.3f);
    EXPECT_TRUE(video->IsLoaded());

    Call([&] { video->Show(); });
    // The checks at 3.9 and 4.1 seconds bracket the reward, and the one at 5.1 finds the card
    // gone.
    RunFor(3.9f);
    EXPECT_EQ(Status(), "Watch on");
    RunFor(0.2f);
    EXPECT_EQ(Status(), "Earned");
    RunFor(1);
    EXPECT_EQ(Find("Status"), nullptr);
    EXPECT_THAT(events, ElementsAre("loaded", "opening", "earned", "closed"));
}

TEST_F(LocalAds, BackClosesTheVideoBeforeItsReward) {
    const auto video = service.CreateRewardedVideo("unit");
    video->Load();
    RunFor(0.5f);
    // Listening starts after the load, so "loaded" is not among the events expected.
    Listen(*video);
    video->Show();
    RunFor(1);
    Press(Key::Back);
    RunFrames();
    EXPECT_EQ(Find("Status"), nullptr);
    // One second was watched; four more pass the time at which the reward would have come.
    RunFor(4);
    EXPECT_THAT(events, ElementsAre("opening", "closed"));
}

TEST_F(LocalAds, FailedShowIsReportedAfterTheCall) {
    const auto video = service.CreateRewardedVideo("unit");
    Listen(*video);
    // Nothing was loaded, so the show fails; "not shown inside" would mean that the event came
    // before Show returned.
    Call([&] { video->Show(); });
    RunFrames();
    EXPECT_THAT(events, ElementsAre("not shown"));
}

TEST_F(LocalAds, DestroyedAdvertisementsReportNothingMore) {
    const auto interstitial = service.CreateInterstitial("unit");
    const auto banner = service.CreateBanner("unit");
    Listen(*interstitial);
    Listen(*banner);
    interstitial->Load();
    banner->Load();
    interstitial->Destroy();
    banner->Destroy();
    // Longer than a load takes, so one still under way at Destroy would have had time to report.
    RunFor(1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(interstitial->IsLoaded());
}

TEST_F(LocalAds, EachKindThrowsWhenItsRequestCannotBeSent) {
    PerRun<LocalVideoSettings>().failure = VideoFailure::Request;
    EXPECT_THROW(service.CreateRewardedVideo("unit")->Load(), std::runtime_error);
    EXPECT_THROW(service.CreateInterstitial("unit")->Load(), std::runtime_error);
    EXPECT_THROW(service.CreateBanner("unit")->Load(), std::runtime_error);
}

}  // namespace
}  // namespace thicket
