// The game scene's voice lines and a few effects, all on one audio source: what civilians say when the player runs
// into them, the cries of villains and victims, the cheer after a villain falls, the flight of two powers. Callers
// reach it through `instance`. Nearly every call plays one clip over whatever is sounding; a few chain later clips by
// timed calls, and the two random lines replace the source's own clip.
// Scene data: every clip, `audioSource`, and the two random lists.
#pragma once

#include <vector>

#include "Engine/audio/AudioClip.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/core/PerRun.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

class SoundManager : public eng::Component {
public:
    // The last one to start; never cleared, so test it before use.
    static inline eng::PerRun<eng::Ref<SoundManager>> instance;

    eng::AudioClipPtr MadBoy, ShriekBoy, DontKill_Girl, WellDoneOfficer, LifeSaver, Clap, VillianLaugh, ExcuseME,
        YourebAdGirl, YoureBadBoy, UnderArrest, Pay, Problem_Male, PlayerDamage, cryingBoySound, MonsterSound,
        MonsterScream, deathGirlSound, deathBoySound, Bubble, HandCuff, fireSound, Manknel, girlknel, BulletShot,
        LetmeoutBoy, LetmeoutGirl, NoVillian, BubbleFly, BaloonFly, GotoHEll, Harrass, cryingGirlSound, MadGirl,
        ShriekGirl, SuckF, tortureF, patheticF, Distance_Female;
    eng::Ref<eng::AudioSource> audioSource;
    std::vector<eng::AudioClipPtr> soundClips, soundClips_Villian;
    eng::AudioClipPtr SkillWatch, PoliceSiren, Shutter;

    void start() override;

    // Civilians.
    void Arrest();
    void Distance_FeMale();
    void Problem_MaleFunc();
    void Torture_FeMale();
    void Suck_FeMale();
    void Pathetic_FeMale();
    void DeathGirlSound();
    void DeathBoySound();
    void Pay_Male();
    void MadOfficerGirl();
    void BadGirl();
    void MadOfficerBoy();
    void ManKneel();
    void Hell_Female();
    void CryingBoySound();
    void Harrass_Female();
    void GirlKneel();
    void ExcuseMe();
    void BadBoy();

    // Villains and their victims.
    void Nooo_Villian();
    void CryingMonsterSound();
    void ONVillian_Kill();
    void MonsterScreamPlay();
    void CryingGirlSound();
    void PlayDontKill();
    void PlayRandomSound_Villian();
    void PlayRandomSound();
    void VillianLaughing();
    void PlayBulletShot();

    // Powers and the rest.
    void Skill_WatchSound();
    void Shutter_Sound();
    void StopAudioSource();
    void PlayerGotDamaged();
    void PoilceSiren_Play();
    void Baloon_Fly();
    void Bubble_Fly();
    void LetoutBoy();
    void LetoutGirl();

    // The later steps of the chains; only the chains' timed calls run them.
    void lateArrest();
    void Well();
    void LifeSaverP();
    void LetoutBoy_late();
    void LetoutGirl_late();

private:
    // Over whatever the source is playing, leaving its own clip alone.
    void once(const eng::AudioClipPtr& clip);
    // A random entry becomes the source's clip and plays from its start.
    void playRandom(const std::vector<eng::AudioClipPtr>& list);
};
