// The made clips that fill the sound fields of the game scene, by their names in sounds/ (the recipes beside this
// file), and the names of its music. The scene builds its sound manager and phone call with these.
#pragma once

#include <array>
#include <string_view>

#include "Engine/audio/AudioLibrary.h"
#include "Scripts/missions/IGVenture.h"
#include "Scripts/missions/SoundManager.h"

namespace game {

namespace music {
inline constexpr std::string_view Day = "MusicDay";      // loops
inline constexpr std::string_view Night = "MusicNight";  // loops
inline constexpr std::string_view Win = "MusicWin";
inline constexpr std::string_view Loss = "MusicLoss";
inline constexpr std::string_view Suspense = "MusicSuspense";  // loops, after a roadside attack begins
}  // namespace music

struct SoundManagerClip {
    eng::AudioClipPtr SoundManager::*field;
    std::string_view clip;
};

inline constexpr std::array<SoundManagerClip, 42> kSoundManagerClips{{
    {&SoundManager::MadBoy, "MadBoy"},
    {&SoundManager::ShriekBoy, "ShriekBoy"},
    {&SoundManager::DontKill_Girl, "DontKill_Girl"},
    {&SoundManager::WellDoneOfficer, "WellDoneOfficer"},
    {&SoundManager::LifeSaver, "LifeSaver"},
    {&SoundManager::Clap, "Clap"},
    {&SoundManager::VillianLaugh, "VillianLaugh"},
    {&SoundManager::ExcuseME, "ExcuseME"},
    {&SoundManager::YourebAdGirl, "YourebAdGirl"},
    {&SoundManager::YoureBadBoy, "YoureBadBoy"},
    {&SoundManager::UnderArrest, "UnderArrest"},
    {&SoundManager::Pay, "Pay_Male"},
    {&SoundManager::Problem_Male, "Problem_Male"},
    {&SoundManager::PlayerDamage, "PlayerDamage"},
    {&SoundManager::cryingBoySound, "cryingBoySound"},
    {&SoundManager::MonsterSound, "MonsterSound"},
    {&SoundManager::MonsterScream, "MonsterScream"},
    {&SoundManager::deathGirlSound, "deathGirlSound"},
    {&SoundManager::deathBoySound, "deathBoySound"},
    {&SoundManager::Bubble, "Bubble"},
    {&SoundManager::HandCuff, "HandCuff"},
    {&SoundManager::fireSound, "fireSound"},
    {&SoundManager::Manknel, "Manknel"},
    {&SoundManager::girlknel, "girlknel"},
    {&SoundManager::BulletShot, "BulletShot"},
    {&SoundManager::LetmeoutBoy, "LetmeoutBoy"},
    {&SoundManager::LetmeoutGirl, "LetmeoutGirl"},
    {&SoundManager::NoVillian, "NoVillian"},
    {&SoundManager::BubbleFly, "BubbleFly"},
    {&SoundManager::BaloonFly, "BaloonFly"},
    {&SoundManager::GotoHEll, "GotoHEll"},
    {&SoundManager::Harrass, "Harrass"},
    {&SoundManager::cryingGirlSound, "cryingGirlSound"},
    {&SoundManager::MadGirl, "MadGirl"},
    {&SoundManager::ShriekGirl, "ShriekGirl"},
    {&SoundManager::SuckF, "SuckF"},
    {&SoundManager::tortureF, "tortureF"},
    {&SoundManager::patheticF, "patheticF"},
    {&SoundManager::Distance_Female, "Distance_Female"},
    {&SoundManager::SkillWatch, "SkillWatch"},
    {&SoundManager::PoliceSiren, "PoliceSiren"},
    {&SoundManager::Shutter, "Shutter"},
}};

// The random lines of a street robbery: the victims' cries and the gang's threats.
inline constexpr std::array<std::string_view, 3> kVictimLines{"VictimLine1", "VictimLine2", "VictimLine3"};
inline constexpr std::array<std::string_view, 3> kGangLines{"GangLine1", "GangLine2", "GangLine3"};

inline constexpr std::string_view kPhoneRing = "PhoneRing";
inline constexpr std::string_view kPhoneAlert = "PhoneAlert";

// A name missing from the library leaves its field empty (that clip plays nothing) and is logged by the library.
inline void fillClips(SoundManager& sm, const eng::AudioLibrary& library) {
    for (const auto& c : kSoundManagerClips) sm.*c.field = library.get(c.clip);
    sm.soundClips.clear();
    for (auto name : kVictimLines) sm.soundClips.push_back(library.get(name));
    sm.soundClips_Villian.clear();
    for (auto name : kGangLines) sm.soundClips_Villian.push_back(library.get(name));
}

inline void fillClips(IGVenture& call, const eng::AudioLibrary& library) {
    call.PhoneRing = library.get(kPhoneRing);
    call.Alert = library.get(kPhoneAlert);
}

}  // namespace game
