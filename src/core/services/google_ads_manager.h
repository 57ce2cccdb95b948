// Holds the run's one rewarded video wrapper, for the unit named in "settings/advertising.txt".
#pragma once

#include <memory>
#include <string>

#include "core/services/custom_rewarded_ad.h"

namespace thicket {

enum class AdsType { RewardedVideo };

class GoogleAdsManager {
public:
    // Makes the run's manager, in place of any earlier one, which lives on unregistered. The new one starts
    // loading its first video at once.
    static GoogleAdsManager& Create(bool isTest);

    // Makes one for the live unit when there is none.
    static GoogleAdsManager& Instance();

    void Initialize();
    void ShowAds(AdsType type);
    std::string GetAdUnitID(AdsType type) const;

    bool isTest = false;
    std::unique_ptr<CustomRewardedAd> rewardedAd;

private:
    explicit GoogleAdsManager(bool usesTestUnit);
};

}  // namespace thicket
