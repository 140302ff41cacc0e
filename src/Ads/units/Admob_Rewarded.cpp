/*
 * Holds one rewarded ad, hands its reward to the request that showed it, and loads another when it
 * closes or fails to show. LoadRewardedAd asks for the identifier at PriorityRewarded, and
 * onLoaded keeps the ad or schedules the next identifier. ShowRewardedAd passes the caller's
 * action to the network together with the ad, so the action is never stored in the unit.
 */
#include "Ads/units/Admob_Rewarded.h"

#include "Ads/units/NetworkAIds.h"
#include "Engine/core/Log.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

void Admob_Rewarded::start() {
    Instance = eng::Ref<Admob_Rewarded>(this);
    PriorityRewarded = 0;
    OnValidate();
}

void Admob_Rewarded::OnValidate() {
    units::writeTwoIds(Rewarded_IDS, TestAds, "Admob_Rewarded", services::AdFormat::Rewarded);
}

void Admob_Rewarded::onDestroy() {
    if (!_rewardedAd) return;
    _rewardedAd->destroy();
    _rewardedAd.reset();
}

void Admob_Rewarded::LoadRewardedAd() {
    // The old ad is given up before any check, so a load that is then refused leaves nothing to
    // show.
    if (_rewardedAd) {
        _rewardedAd->destroy();
        _rewardedAd.reset();
    }
    if (settings().get(keys::removeAds) == 1 || keys::isTrue(settings(), keys::AdVanish)) return;
    const int index = *PriorityRewarded;
    // An empty list ends here without a line; otherwise the range check below would refuse index 0
    // with a warning.
    if (Rewarded_IDS.empty()) return;
    if (index < 0 || index >= int(Rewarded_IDS.size())) {
        eng::log::warn("Admob_Rewarded has no identifier at index {}; nothing loads", index);
        return;
    }
    eng::log::info("Loading Rewarded Ad...");
    services::hub(world()).networkA().loadRewarded(
        Rewarded_IDS[size_t(index)],
        services::guard<std::shared_ptr<services::RewardedAd>, std::optional<services::AdError>>(
            *this, [this](std::shared_ptr<services::RewardedAd> ad, std::optional<services::AdError> error) {
                onLoaded(std::move(ad), error);
            }));
}

void Admob_Rewarded::onLoaded(std::shared_ptr<services::RewardedAd> ad, const std::optional<services::AdError>& error) {
    if (!ad || error) {
        // The ad can be null without an error, so the message is read only when there is one.
        eng::log::error("Ad failed to load: {}", error ? error->message : std::string());
        *PriorityRewarded += 1;
        // With two identifiers, index 1 after the first failure is below the size and schedules a
        // load. Index 2 is not, so the walk stops and the next request begins at 0.
        if (*PriorityRewarded < int(Rewarded_IDS.size()))
            after(eng::Seconds(nextAdLoadDelay), &Admob_Rewarded::LoadRewardedAd);
        else
            PriorityRewarded = 0;
        return;
    }
    _rewardedAd = std::move(ad);
    // The reload after this ad closes begins with the first identifier, even if the second one
    // supplied this ad.
    PriorityRewarded = 0;
    RegisterEventHandlers(*_rewardedAd);
    eng::log::info("Rewarded ad loaded successfully.");
}

void Admob_Rewarded::RegisterEventHandlers(services::RewardedAd& ad) {
    ad.closed.add(*this, [this] {
        eng::log::info("Ad Closed. Loading next ad.");
        LoadRewardedAd();
    });
    ad.failedToShow.add(*this, [this](const services::AdError& error) {
        eng::log::error("Ad failed to show: {}", error.message);
        LoadRewardedAd();
    });
}

bool Admob_Rewarded::IsRewardedAdReady() const { return _rewardedAd && _rewardedAd->canShow(); }

// The action is used only when an ad is ready. Otherwise it is dropped with the call: the load
// started at the end does not run it later, so the caller has to ask again.
void Admob_Rewarded::ShowRewardedAd(std::function<void()> onRewardEarned) {
    if (settings().get(keys::removeAds) != 0 || !keys::isFalse(settings(), keys::AdVanish)) return;
    if (IsRewardedAdReady()) {
        // The reward belongs to this request alone, and may come after this unit or the requester is gone: the
        // callback carries its own action and touches nothing else.
        _rewardedAd->show([action = std::move(onRewardEarned)](const services::AdReward& reward) {
            eng::log::info("Reward earned: {}", reward.amount);
            // Calling an empty std::function throws, so a request without an action is allowed for
            // here.
            if (action) action();
        });
        return;
    }
    eng::log::warn("Ad not ready. Loading a new one.");
    LoadRewardedAd();
}
