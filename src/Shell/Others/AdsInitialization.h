// The half of the remote-settings bootstrap that the rest of the game reads: it seeds the settings keys on the very
// first run, asks for a fetch, and copies the remote values into their keys on every completed fetch, from its
// creation until it is switched off. Booleans are copied as the text "True" or "False". Its creation also clears the
// per-launch key PrivacyDone.
// Scene data: put it, with RemoteConfigInitialize, in a start-up scene that is loaded once a launch; nothing to set.
#pragma once

#include <array>
#include <string>

#include "Engine/core/PerRun.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Services/Event.h"
#include "Services/RemoteConfig.h"

class AdsInitialization : public eng::Component {
public:
    // The first bootstrap to wake in the run; never cleared.
    static inline eng::PerRun<eng::Ref<AdsInitialization>> Instance{eng::Ref<AdsInitialization>{}};

    // Sent with every fetch: the game has no attributes to give.
    struct userAttributes : services::Attributes {};
    struct appAttributes : services::Attributes {};

    void awake() override;
    void onDisable() override;

    // Writes 0 to every placement key that is absent, then saves.
    void InitializeInterstitialPlacementKeys();
    // The copy; it does not look at where the values came from.
    void FetchRemoteData(const services::FetchResponse& response);

private:
    struct BoolCopy;
    static const std::array<BoolCopy, 11>& boolCopies();
    static const std::array<int AdsInitialization::*, 16>& placementFields();

    void SeedSwitches();
    void SavePlacementsFromRemote(const services::RemoteConfig& remote);
    services::RemoteConfig& remote() const;
    std::string buildAppKey() const;

    // The values of the last copy; nothing reads them.
    bool ShowAdsOnSplash = false;
    bool ShowBothBig = false;
    bool AdVanish = false;
    bool AppOpenBehind = false;
    bool ShowAppopenAfterInter = false;
    bool ACPanel = false;
    bool RoyalPass = false;
    bool Reward_Unlock_Everything = false;
    bool ShownOpen = false;
    bool powerByRemote = false;
    bool RB_MaximizeView = false;
    std::string SolarKey;
    int interPlacement_RoyalPass = 0;
    int interPlacement_AvatarSelection = 0;
    int interPlacement_DailyReward = 0;
    int interPlacement_MainMenuPlay = 0;
    int interPlacement_LoadingScreen = 0;
    int interPlacement_MissionCall = 0;
    int interPlacement_RestartDeath = 0;
    int interPlacement_DayNight = 0;
    int interPlacement_LevelPause = 0;
    int interPlacement_LevelFailed = 0;
    int interPlacement_LevelWin = 0;
    int interPlacement_BackScreen = 0;
    int interPlacement_Others = 0;
    int interPlacement_Task_Load = 0;
    int interPlacement_Jobs_Open = 0;
    int interPlacement_SkipCutScene = 0;

    services::Subscription fetchSubscription_ = 0;
};
