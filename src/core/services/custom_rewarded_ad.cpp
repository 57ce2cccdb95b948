/*
 * Loads a rewarded video, passes its events on to the wrapper's own subscribers and pays out gold
 * when the reward is earned. Each Initialize makes a new video object and subscribes six private
 * handlers to it; these update the state or pay first where needed, then raise the matching public
 * event. Closing a video starts the next load, so the cycle keeps itself going. The result screen
 * has to set `rewardCoin` before the reward arrives, since the payment is worked out from it at
 * that moment.
 */
#include "core/services/custom_rewarded_ad.h"

#include "data/amounts.h"
#include "data/data_controller.h"
#include "data/player_manager.h"
#include "match/game_over_popup.h"
#include "platform/services/log.h"

namespace thicket {

CustomRewardedAd::CustomRewardedAd(std::string adUnitID) : GoogleAdsBase(std::move(adUnitID)) {
    Initialize();
}

void CustomRewardedAd::Initialize() {
    DataController::Log("광고 초기화 시도");
    InitializeAd();
    Request();
    SetAdsEvent();
}

void CustomRewardedAd::ShowAds() {
    if (_rewardedAds->IsLoaded()) {
        _rewardedAds->Show();
    } else {
        // Nothing is shown on this call: the video that was not ready is given up for a new one,
        // and the player has to ask again.
        Initialize();
    }
}

void CustomRewardedAd::InitializeCallback() {
    // Only the wrapper's public events are emptied. The private handlers stay subscribed to the
    // video, so `available` and the payment go on working without outside subscribers.
    for (AdsEventDelegate* event : {&OnAdLoadedEvent, &OnAdfailedEvent, &OnAdOpenedEvent, &OnAdClosedEvent,
                                    &OnEarnedRewardEvent, &OnFailedToShowEvent}) {
        event->Clear();
    }
}

void CustomRewardedAd::InitializeAd() {
    Log::Info("보상형 광고 초기화");
    available = false;
    _rewardedAds = VideoService::Current().CreateRewardedVideo(adUnitId);
}

void CustomRewardedAd::Request() {
    Log::Info("보상형 광고 요청");
    try {
        _rewardedAds->Load();
    } catch (const std::exception& error) {
        Log::Error("요청 에러 : {}", error.what());
    }
}

void CustomRewardedAd::SetAdsEvent() {
    Subscribe(*this, _rewardedAds->onLoaded, &CustomRewardedAd::OnAdLoaded);
    Subscribe(*this, _rewardedAds->onFailedToLoad, &CustomRewardedAd::OnAdFailedToLoad);
    Subscribe(*this, _rewardedAds->onOpening, &CustomRewardedAd::OnAdOpening);
    Subscribe(*this, _rewardedAds->onClosed, &CustomRewardedAd::OnRewardedAdClosed);
    Subscribe(*this, _rewardedAds->onFailedToShow, &CustomRewardedAd::OnRewardedFailedToShow);
    Subscribe(*this, _rewardedAds->onRewardEarned, &CustomRewardedAd::OnUserEarnedReward);
}

void CustomRewardedAd::OnAdLoaded(RewardedVideo& sender, const VideoEventArgs& args) {
    Log::Info("보상형 광고 로드 성공");
    // Set before the event is raised, so that subscribers already see the new state.
    available = true;
    OnAdLoadedEvent.Raise(sender, args);
}

void CustomRewardedAd::OnAdFailedToLoad(RewardedVideo& sender, const VideoEventArgs& args) {
    Log::Info("보상형 광고 로드 실패");
    available = false;
    OnAdfailedEvent.Raise(sender, args);
}

void CustomRewardedAd::OnAdOpening(RewardedVideo& sender, const VideoEventArgs& args) {
    Log::Info("보상형 광고 시작");
    OnAdOpenedEvent.Raise(sender, args);
}

void CustomRewardedAd::OnRewardedFailedToShow(RewardedVideo& sender, const VideoEventArgs& args) {
    Log::Info("보상형 광고 시작 실패");
    OnFailedToShowEvent.Raise(sender, args);
}

void CustomRewardedAd::OnRewardedAdClosed(RewardedVideo& sender, const VideoEventArgs& args) {
    Log::Info("보상형 광고 종료");
    OnAdClosedEvent.Raise(sender, args);
    // Comes after the event, so subscribers are told of the closing before the next video replaces
    // this one and `available` is reset.
    Initialize();
}

// The gold is paid even when the result screen has gone in the meantime.
void CustomRewardedAd::OnUserEarnedReward(RewardedVideo& sender, const VideoEventArgs& args) {
    // Adds the match's gold to itself: a `rewardCoin` of 150 pays 300. The popup is handed the
    // single amount, 150.
    int bonus = rewardCoin;
    AddCapped(bonus, rewardCoin);
    PlayerManager::Instance().GetGold(bonus);
    if (gameOverPopup) gameOverPopup->ShowReward(rewardCoin);
    OnEarnedRewardEvent.Raise(sender, args);
    Log::Info("보상 얻음\nType : {0}\t Amount : {1}", args.rewardType, args.rewardAmount);
}

}  // namespace thicket
