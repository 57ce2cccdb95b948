/*
 * Owns the registration of the run's advertising manager and picks the unit that its video wrapper
 * loads. Create or the first Instance builds a manager, whose constructor reads the unit's name
 * from the settings asset and makes the wrapper, which starts loading at once.
 */
#include "core/services/google_ads_manager.h"

#include <vector>

#include "platform/fault.h"
#include "platform/format.h"
#include "platform/per_run.h"
#include "platform/storage/asset_lines.h"

namespace thicket {
namespace {

constexpr std::string_view kSettings = "settings/advertising.txt";

struct Registration {
    std::unique_ptr<GoogleAdsManager> _instance;
    // Managers that a later one replaced. Their wrappers stay subscribed to the videos they asked for, so a
    // video still loading or showing reports to them and pays its reward.
    std::vector<std::unique_ptr<GoogleAdsManager>> _replaced;
};

// The asset is read anew on each call, and the first line with the name wins. A missing name is
// fatal.
std::string ReadSetting(std::string_view name) {
    for (AssetLine& line : ReadAssetLines(kSettings)) {
        if (!line.Accept(name)) continue;
        std::string value = line.Word();
        line.ExpectEnd();
        return value;
    }
    throw FatalError(Format("malformed asset {}: \"{}\" is missing", kSettings, name));
}

}  // namespace

GoogleAdsManager::GoogleAdsManager(bool usesTestUnit) : isTest(usesTestUnit) {
    Initialize();
}

GoogleAdsManager& GoogleAdsManager::Create(bool isTest) {
    Registration& registration = PerRun<Registration>();
    // Built before the registration is touched: if the settings are malformed and this throws, the
    // earlier manager stays registered. Until it is registered, nothing that its constructor runs
    // may call Instance.
    std::unique_ptr<GoogleAdsManager> made(new GoogleAdsManager(isTest));
    if (registration._instance) registration._replaced.push_back(std::move(registration._instance));
    registration._instance = std::move(made);
    return *registration._instance;
}

GoogleAdsManager& GoogleAdsManager::Instance() {
    const auto& instance = PerRun<Registration>()._instance;
    return instance ? *instance : Create(false);
}

void GoogleAdsManager::Initialize() {
    // A repeated call destroys the earlier wrapper, whose video then reports to nobody. `isTest`
    // is read here, so a later change of it takes effect only with the next call.
    rewardedAd = std::make_unique<CustomRewardedAd>(GetAdUnitID(AdsType::RewardedVideo));
}

void GoogleAdsManager::ShowAds(AdsType type) {
    if (type == AdsType::RewardedVideo) rewardedAd->ShowAds();
}

std::string GoogleAdsManager::GetAdUnitID(AdsType type) const {
    if (type != AdsType::RewardedVideo) return {};
    return ReadSetting(isTest ? "test-unit" : "live-unit");
}

}  // namespace thicket
