// Every key that the game keeps in the settings store, beyond one scene or one run, with its type.
// An absent int reads 0 and an absent string "". Flags are ints 0/1; booleans copied from the remote values are the
// strings "True" and "False" and are compared as text, so an empty value is neither.
#pragma once

#include <array>
#include <optional>

#include "Engine/core/Settings.h"

namespace keys {

using eng::IntKey;
using eng::StringKey;

// ---- Mission flow and scene hand-over ----
inline constexpr IntKey Restart{"Restart"};                      // 1: the next game-scene load restarts the day
inline constexpr IntKey RestartTask{"RestartTask"};              // 1: the next load restarts side task TaskRestarted
inline constexpr IntKey TaskRestarted{"TaskRestarted"};          // 1..6: the side task last started
inline constexpr IntKey NextMissionActive{"NextMissionActive"};  // 1: the next load starts the cycle's mission
inline constexpr IntKey IncomingMission{"IncomingMission"};      // the mission-cycle slot 0..10
inline constexpr IntKey CDay{"CDay"};                            // the day 1..5 chosen or running
inline constexpr IntKey Flipper{"Flipper"};                      // the last mission started: 1 a day, 2 a side task
inline constexpr IntKey Firsttime{"Firsttime"};                  // 1: the intro cut scene started during this run
inline constexpr IntKey Skipped{"Skipped"};                      // 1: the intro cut scene was skipped during this run
inline constexpr IntKey BacktoCity{"BacktoCity"};                // 1: the next load places the player back in the city
inline constexpr IntKey BacktoMenu{"BacktoMenu"};                // 1: the menu was reached from the game scene
inline constexpr IntKey TaskSkipped{"TaskSkipped"};              // 1: the running side task's start cut was skipped
inline constexpr IntKey TaskSkippedEnd{"TaskSkippedEnd"};        // 1: the running side task's end cut was skipped
inline constexpr IntKey D1Completed{"D1Completed"};
inline constexpr IntKey D2Completed{"D2Completed"};
inline constexpr IntKey D3Completed{"D3Completed"};
inline constexpr IntKey D4Completed{"D4Completed"};
inline constexpr IntKey D5Completed{"D5Completed"};
inline constexpr IntKey Suspect{"Suspect"};  // day 5: the suspect picked 1..4, 0 for none

// ---- Busy flags, offer locks and the roadside scanner ----
inline constexpr IntKey INMISSION{"INMISSION"};
inline constexpr IntKey Ambiguity{"Ambiguity"};
inline constexpr IntKey AbortedX{"AbortedX"};
inline constexpr IntKey OnRoad{"OnRoad"};
inline constexpr IntKey GangsterhasPassed{"GangsterhasPassed"};
inline constexpr IntKey SpawnPrefIndex{"SpawnPrefIndex"};  // 1..8: the next roadside attack scene

// ---- Vehicles ----
inline constexpr IntKey CurrentDriving{"CurrentDriving"};  // 1..9: the vehicle whose trigger was last entered or left
inline constexpr IntKey CurrentPicked{"CurrentPicked"};    // the vehicle last ordered by phone

// ---- Checkpost report: the five ticks for the car under inspection ----
inline constexpr IntKey Drug{"Drug"};
inline constexpr IntKey PassPort{"PassPort"};
inline constexpr IntKey DP{"DP"};
inline constexpr IntKey Explosive{"Explosive"};
inline constexpr IntKey Nothing{"Nothing"};

// ---- Traffic-fine task and penalties ----
inline constexpr IntKey Etron_Done{"Etron_Done"};
inline constexpr IntKey Range_Done{"Range_Done"};
inline constexpr IntKey Turismo_Done{"Turismo_Done"};
inline constexpr IntKey CivilliansDied{"CivilliansDied"};
inline constexpr IntKey T4IGAbort{"T4IGAbort"};
inline constexpr IntKey PresidentEscorted{"PresidentEscorted"};

// ---- Coins and powers ----
inline constexpr IntKey Coins{"Coins"};
inline constexpr IntKey CurrentPower{"CurrentPower"};
inline constexpr IntKey LaserUnlock{"LaserUnlock"};
inline constexpr IntKey CageUnlock{"CageUnlock"};
inline constexpr IntKey FireUnlock{"FireUnlock"};
inline constexpr IntKey BubbleUnlock{"BubbleUnlock"};
inline constexpr IntKey BaloonUnlock{"BaloonUnlock"};
inline constexpr IntKey ElectricUnlock{"ElectricUnlock"};
inline constexpr IntKey DogUnlock{"DogUnlock"};
inline constexpr IntKey LaserUnlockCounter{"LaserUnlockCounter"};
inline constexpr IntKey CageUnlockCounter{"CageUnlockCounter"};
inline constexpr IntKey FireUnlockCounter{"FireUnlockCounter"};
inline constexpr IntKey BubbleUnlockCounter{"BubbleUnlockCounter"};
inline constexpr IntKey BaloonUnlockCounter{"BaloonUnlockCounter"};
inline constexpr IntKey ElectricUnlockCounter{"ElectricUnlockCounter"};

// ---- Start-up, menu and device ----
inline constexpr IntKey Policy{"Policy"};
inline constexpr IntKey PrivacyDone{"PrivacyDone"};
inline constexpr IntKey CountryPanel{"CountryPanel"};
inline constexpr IntKey AvatarPanel{"AvatarPanel"};
inline constexpr StringKey SelectedCountry{"SelectedCountry"};
inline constexpr StringKey Avatar{"Avatar"};
inline constexpr IntKey SoundOFF{"SoundOFF"};
inline constexpr IntKey MusicOFF{"MusicOFF"};
inline constexpr IntKey ifLowEnd{"ifLowEnd"};                      // 1: a low-end device; never set back to 0
inline constexpr StringKey LastClaimTime{"LastClaimTime"};         // the last daily-reward claim; "" before the first
inline constexpr IntKey DayRewardCollected{"DayRewardCollected"};  // the last day claimed, as day index + 1
inline constexpr IntKey RewardCycleCompleted{"RewardCycleCompleted"};

// ---- Ad flags ----
inline constexpr IntKey removeAds{"removeAds"};
inline constexpr StringKey AdVanish{"AdVanish"};
inline constexpr IntKey WinIntersitial{"WinIntersitial"};
inline constexpr IntKey CloseInter{"CloseInter"};

// ---- Remote copies: interstitial placements ----
inline constexpr IntKey interPlacement_RoyalPass{"interPlacement_RoyalPass"};
inline constexpr IntKey interPlacement_AvatarSelection{"interPlacement_AvatarSelection"};
inline constexpr IntKey interPlacement_DailyReward{"interPlacement_DailyReward"};
inline constexpr IntKey interPlacement_MainMenuPlay{"interPlacement_MainMenuPlay"};
inline constexpr IntKey interPlacement_LoadingScreen{"interPlacement_LoadingScreen"};
inline constexpr IntKey interPlacement_MissionCall{"interPlacement_MissionCall"};
inline constexpr IntKey interPlacement_RestartDeath{"interPlacement_RestartDeath"};
inline constexpr IntKey interPlacement_DayNight{"interPlacement_DayNight"};
inline constexpr IntKey interPlacement_LevelPause{"interPlacement_LevelPause"};
inline constexpr IntKey interPlacement_LevelFailed{"interPlacement_LevelFailed"};
inline constexpr IntKey interPlacement_LevelWin{"interPlacement_LevelWin"};
inline constexpr IntKey interPlacement_BackScreen{"interPlacement_BackScreen"};
inline constexpr IntKey interPlacement_Others{"interPlacement_Others"};
inline constexpr IntKey interPlacement_Task_Load{"interPlacement_Task_Load"};
inline constexpr IntKey interPlacement_Jobs_Open{"interPlacement_Jobs_Open"};
inline constexpr IntKey interPlacement_SkipCutScene{"interPlacement_SkipCutScene"};

// ---- Remote copies: switches, kept as the text "True" or "False" ----
inline constexpr StringKey ShowAdsOnSplash{"ShowAdsOnSplash"};
inline constexpr StringKey powerByRemote{"powerByRemote"};
inline constexpr StringKey RB_MaximizeView{"RB_MaximizeView"};
inline constexpr StringKey ShowBothBig{"ShowBothBig"};
inline constexpr StringKey ACPanel{"ACPanel"};
inline constexpr StringKey RoyalPass{"RoyalPass"};
inline constexpr StringKey Reward_Unlock_Everything{"Reward_Unlock_Everything"};
inline constexpr StringKey ShownOpen{"ShownOpen"};
inline constexpr StringKey AppOpenBehind{"AppOpenBehind"};
inline constexpr StringKey ShowAppopenAfterInter{"ShowAppopenAfterInter"};
inline constexpr StringKey SolarKey{"SolarKey"};  // the attribution key: never logged

// ---- Numbered families: fixed lists of literals, indexed from 1 ----
inline constexpr std::array<IntKey, 5> DayCompleted{D1Completed, D2Completed, D3Completed, D4Completed, D5Completed};
inline constexpr std::array<IntKey, 6> UnlockCounter{LaserUnlockCounter,  CageUnlockCounter,   FireUnlockCounter,
                                                     BubbleUnlockCounter, BaloonUnlockCounter, ElectricUnlockCounter};
inline constexpr std::array<IntKey, 7> PowerUnlock{LaserUnlock,  CageUnlock,     FireUnlock, BubbleUnlock,
                                                   BaloonUnlock, ElectricUnlock, DogUnlock};
inline constexpr std::array<IntKey, 16> InterPlacements{
    interPlacement_RoyalPass,    interPlacement_AvatarSelection, interPlacement_DailyReward,
    interPlacement_MainMenuPlay, interPlacement_LoadingScreen,   interPlacement_MissionCall,
    interPlacement_RestartDeath, interPlacement_DayNight,        interPlacement_LevelPause,
    interPlacement_LevelFailed,  interPlacement_LevelWin,        interPlacement_BackScreen,
    interPlacement_Others,       interPlacement_Task_Load,       interPlacement_Jobs_Open,
    interPlacement_SkipCutScene};

// The key numbered `n` (1-based) of a family, or none when `n` lies outside it: such a number writes nothing.
template <size_t N>
constexpr std::optional<IntKey> numbered(const std::array<IntKey, N>& family, int n) {
    if (n < 1 || n > int(N)) return std::nullopt;
    return family[size_t(n - 1)];
}

// Writes `value` under the numbered key, or nothing when `n` lies outside the family.
template <size_t N>
void setNumbered(eng::Settings& s, const std::array<IntKey, N>& family, int n, int value) {
    if (auto k = numbered(family, n)) s.set(*k, value);
}

// A remote boolean copy read as text: true only for exactly "True".
inline bool isTrue(const eng::Settings& s, StringKey k) { return s.get(k) == "True"; }
inline bool isFalse(const eng::Settings& s, StringKey k) { return s.get(k) == "False"; }

}  // namespace keys
