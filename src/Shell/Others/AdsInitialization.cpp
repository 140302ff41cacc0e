/*
 * Gives the settings store usable values before any remote answer exists, then overwrites most of
 * them each time a fetch completes. Waking seeds the absent keys, subscribes FetchRemoteData and
 * only then asks for the fetch. The copy is driven by two tables: boolCopies pairs a switch with
 * its key and fallback, and placementFields runs parallel to keys::InterPlacements. Each copied
 * value lands both in a member and in the store, and the rest of the game reads it from the store.
 * A new switch or placement therefore needs a member, a key and a table row.
 */
#include "Shell/Others/AdsInitialization.h"

#include <string_view>
#include <variant>

#include "Engine/core/Log.h"
#include "Engine/core/Settings.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

// One row of the switch table. The key's name serves twice, as the name asked of the remote
// service and as the settings key written, so the two can't drift apart. The header only declares
// this type, so the table has to be defined in this source file.
struct AdsInitialization::BoolCopy {
    eng::StringKey key;
    bool fallback;
    bool AdsInitialization::*field;
    // Written to the log after the copy, followed by what the store then holds; empty: not logged.
    std::string_view readBack;
};

namespace {

// What the keys hold before the first copy of the very first run. Three differ from the remote defaults:
// RoyalPass and Reward_Unlock_Everything are seeded "True", ShowAppopenAfterInter "False".
struct Seed {
    // The alternative held decides how the row is seeded: an IntKey gets 0 and its text is
    // ignored, a StringKey gets the text or the build's key.
    std::variant<eng::IntKey, eng::StringKey> key;
    std::string_view text;  // for a text key; an int key is seeded 0
    bool appKey = false;    // seeded with the build's attribution key instead
};
// A row takes effect only where its key is absent, so editing a text here changes nothing on a
// device that already holds that key. CountryPanel and AvatarPanel are seeded here but are not
// part of the remote copy.
constexpr std::array<Seed, 14> kSeeds{{
    {keys::ShowAdsOnSplash, "False"},
    {keys::ShowBothBig, "False"},
    {keys::AdVanish, "False"},
    {keys::CountryPanel, {}},
    {keys::AvatarPanel, {}},
    {keys::Reward_Unlock_Everything, "True"},
    {keys::ShownOpen, "False"},
    {keys::powerByRemote, "False"},
    {keys::RB_MaximizeView, "False"},
    {keys::RoyalPass, "True"},
    {keys::ACPanel, "False"},
    {keys::SolarKey, {}, true},
    {keys::AppOpenBehind, "False"},
    {keys::ShowAppopenAfterInter, "False"},
}};

}  // namespace

const std::array<AdsInitialization::BoolCopy, 11>& AdsInitialization::boolCopies() {
    // The fallback replaces what the store held when the service has no value. RoyalPass, for
    // example, is seeded "True" but becomes "False" after a completed fetch that lacks it, while
    // ShowAppopenAfterInter goes from "False" to "True".
    static constexpr std::array<BoolCopy, 11> kCopies{{
        {keys::ShowAdsOnSplash, false, &AdsInitialization::ShowAdsOnSplash, {}},
        {keys::powerByRemote, false, &AdsInitialization::powerByRemote, {}},
        {keys::RB_MaximizeView, false, &AdsInitialization::RB_MaximizeView, {}},
        {keys::ShowBothBig, false, &AdsInitialization::ShowBothBig, "ShowBothBig : "},
        {keys::AdVanish, false, &AdsInitialization::AdVanish, "AdVanish : "},
        {keys::ACPanel, false, &AdsInitialization::ACPanel, {}},
        {keys::RoyalPass, false, &AdsInitialization::RoyalPass, {}},
        {keys::Reward_Unlock_Everything, false, &AdsInitialization::Reward_Unlock_Everything, {}},
        {keys::ShownOpen, false, &AdsInitialization::ShownOpen, {}},
        {keys::AppOpenBehind, false, &AdsInitialization::AppOpenBehind, {}},
        {keys::ShowAppopenAfterInter, true, &AdsInitialization::ShowAppopenAfterInter, "ShowAppopenAfterInter : "},
    }};
    return kCopies;
}

// In the order of keys::InterPlacements.
const std::array<int AdsInitialization::*, 16>& AdsInitialization::placementFields() {
    // Entry i is stored under keys::InterPlacements[i]; index 2, for instance, is
    // interPlacement_DailyReward in both. The fields are all ints, so the compiler won't notice a
    // swapped pair, which would store one placement's value under another's key.
    static constexpr std::array<int AdsInitialization::*, 16> kFields{
        &AdsInitialization::interPlacement_RoyalPass,     &AdsInitialization::interPlacement_AvatarSelection,
        &AdsInitialization::interPlacement_DailyReward,   &AdsInitialization::interPlacement_MainMenuPlay,
        &AdsInitialization::interPlacement_LoadingScreen, &AdsInitialization::interPlacement_MissionCall,
        &AdsInitialization::interPlacement_RestartDeath,  &AdsInitialization::interPlacement_DayNight,
        &AdsInitialization::interPlacement_LevelPause,    &AdsInitialization::interPlacement_LevelFailed,
        &AdsInitialization::interPlacement_LevelWin,      &AdsInitialization::interPlacement_BackScreen,
        &AdsInitialization::interPlacement_Others,        &AdsInitialization::interPlacement_Task_Load,
        &AdsInitialization::interPlacement_Jobs_Open,     &AdsInitialization::interPlacement_SkipCutScene};
    return kFields;
}

services::RemoteConfig& AdsInitialization::remote() const { return services::hub(world()).remoteConfig(); }

// Used twice: as the seed for SolarKey and as the fallback when the remote values carry none.
std::string AdsInitialization::buildAppKey() const {
    return services::hub(world()).adConfig().setting("attributionKey");
}

// Seeding comes before the fetch so that readers find values while it is still under way, and the
// subscription comes before it so that its completion isn't missed. A later instance leaves
// Instance alone but still seeds, subscribes and fetches.
void AdsInitialization::awake() {
    if (!*Instance) Instance = eng::Ref<AdsInitialization>(this);
    InitializeInterstitialPlacementKeys();
    SeedSwitches();
    settings().set(keys::PrivacyDone, 0);
    fetchSubscription_ = remote().fetchCompleted.add(
        *this, [this](const services::FetchResponse& response) { FetchRemoteData(response); });
    remote().fetch(userAttributes{}, appAttributes{});
}

void AdsInitialization::InitializeInterstitialPlacementKeys() {
    for (eng::IntKey key : keys::InterPlacements) {
        // Presence is tested, not the value, so a number copied by an earlier run survives until
        // the next copy.
        if (settings().has(key)) continue;
        settings().set(key, 0);
        eng::log::info("{} : {}", key.name, 0);
    }
    settings().save();
}

void AdsInitialization::SeedSwitches() {
    eng::Settings& store = settings();
    for (const Seed& seed : kSeeds) {
        if (const auto* key = std::get_if<eng::IntKey>(&seed.key)) {
            if (!store.has(*key)) store.set(*key, 0);
            continue;
        }
        const eng::StringKey key = std::get<eng::StringKey>(seed.key);
        // The presence test keeps earlier remote copies: if RoyalPass holds "False" from the last
        // run, the seed "True" is not written.
        if (!store.has(key)) store.set(key, seed.appKey ? buildAppKey() : std::string(seed.text));
    }
}

// Runs for every completed fetch, whatever its origin. A value the service lacks is replaced by
// its fallback instead of keeping what the store held.
void AdsInitialization::FetchRemoteData(const services::FetchResponse&) {
    const services::RemoteConfig& values = remote();
    SavePlacementsFromRemote(values);

    // The key is a secret: it is stored, never written to the log.
    SolarKey = values.getString(keys::SolarKey.name, buildAppKey());
    settings().set(keys::SolarKey, SolarKey);
    eng::log::info("Hogaya");

    for (const BoolCopy& copy : boolCopies()) {
        const bool value = values.getBool(copy.key.name, copy.fallback);
        this->*copy.field = value;
        // The exact spelling matters, since keys::isTrue and keys::isFalse compare the text:
        // "true" or "1" would match neither.
        settings().set(copy.key, value ? "True" : "False");
        if (!copy.readBack.empty()) eng::log::info("{}{}", copy.readBack, settings().get(copy.key));
    }
}

void AdsInitialization::SavePlacementsFromRemote(const services::RemoteConfig& values) {
    const auto& fields = placementFields();
    // All the members are filled first, then all the keys are written, and one save covers the
    // sixteen. A placement without a remote value becomes 0.
    for (size_t i = 0; i < fields.size(); ++i) this->*fields[i] = values.getInt(keys::InterPlacements[i].name, 0);
    for (size_t i = 0; i < fields.size(); ++i) settings().set(keys::InterPlacements[i], this->*fields[i]);
    settings().save();
    eng::log::info("All interstitial placement keys saved from the remote settings");
}

void AdsInitialization::onDisable() {
    // This last fetch refreshes the values that readers ask the service for; it is no longer copied into keys.
    remote().fetch(userAttributes{}, appAttributes{});
    // Once removed, a completion that arrives later no longer reaches FetchRemoteData.
    remote().fetchCompleted.remove(fetchSubscription_);
}
