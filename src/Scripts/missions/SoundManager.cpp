/*
 * Plays the scene's clips through one audio source in two ways: once lays a clip over the current
 * sound, while playRandom changes the source's own clip and restarts it. Most calls are thin
 * wrappers around once, and the chained ones use after to book their later steps. start publishes
 * this object through instance, so callers can reach it only after that has run.
 */
#include "Scripts/missions/SoundManager.h"

#include "Engine/core/Log.h"
#include "Engine/core/Random.h"

using namespace std::chrono_literals;

void SoundManager::start() { instance = eng::Ref<SoundManager>(this); }

void SoundManager::once(const eng::AudioClipPtr& clip) { audioSource->playOneShot(clip); }

void SoundManager::playRandom(const std::vector<eng::AudioClipPtr>& list) {
    int n = int(list.size());
    // Leaving here avoids asking for a random index out of zero entries, and the source keeps its
    // present clip.
    if (n == 0) {
        eng::log::warn("No sound clips assigned.");
        return;
    }
    // The index is used unchecked, so it has to fall within 0 to n - 1.
    audioSource->clip = list[size_t(random().index(n))];
    audioSource->play();
}

// The cuffs sound at once and the spoken line follows a second later. The second step is a method
// of its own because after is given a member function and no clip.
void SoundManager::Arrest() {
    once(HandCuff);
    after(1s, &SoundManager::lateArrest);
}
void SoundManager::lateArrest() { once(UnderArrest); }

// Several methods here differ from their clip's field only by letter case or a suffix, since a
// class cannot use one name for both a field and a method. Distance_FeMale is the call and
// Distance_Female the clip.
void SoundManager::Distance_FeMale() { once(Distance_Female); }
void SoundManager::Problem_MaleFunc() { once(Problem_Male); }
void SoundManager::Torture_FeMale() { once(tortureF); }
void SoundManager::Suck_FeMale() { once(SuckF); }
void SoundManager::Pathetic_FeMale() { once(patheticF); }
void SoundManager::DeathGirlSound() { once(deathGirlSound); }
void SoundManager::DeathBoySound() { once(deathBoySound); }
void SoundManager::Pay_Male() { once(Pay); }
void SoundManager::MadOfficerGirl() { once(MadGirl); }
void SoundManager::BadGirl() { once(YourebAdGirl); }
void SoundManager::MadOfficerBoy() { once(MadBoy); }
void SoundManager::ManKneel() { once(Manknel); }
void SoundManager::Hell_Female() { once(GotoHEll); }
void SoundManager::CryingBoySound() { once(cryingBoySound); }
void SoundManager::Harrass_Female() { once(Harrass); }
void SoundManager::GirlKneel() { once(girlknel); }
void SoundManager::ExcuseMe() { once(ExcuseME); }
void SoundManager::BadBoy() { once(YoureBadBoy); }

void SoundManager::Nooo_Villian() { once(NoVillian); }
void SoundManager::CryingMonsterSound() { once(MonsterSound); }

// Applause, then the praise a second later and the thanks three seconds after the call. Nothing cancels the later
// steps, so two kills close together play two interleaved chains.
void SoundManager::ONVillian_Kill() {
    once(Clap);
    after(1s, &SoundManager::Well);
    after(3s, &SoundManager::LifeSaverP);
}
// Both steps are timed from the kill, not from each other, so the thanks start two seconds after
// the praise.
void SoundManager::Well() { once(WellDoneOfficer); }
void SoundManager::LifeSaverP() { once(LifeSaver); }

void SoundManager::MonsterScreamPlay() { once(MonsterScream); }
void SoundManager::CryingGirlSound() { once(cryingGirlSound); }
void SoundManager::PlayDontKill() { once(DontKill_Girl); }
// The two random calls draw from separate lists, and an empty one gives a warning instead of a
// sound.
void SoundManager::PlayRandomSound_Villian() { playRandom(soundClips_Villian); }
void SoundManager::PlayRandomSound() { playRandom(soundClips); }
void SoundManager::VillianLaughing() { once(VillianLaugh); }
void SoundManager::PlayBulletShot() { once(BulletShot); }

void SoundManager::Skill_WatchSound() { once(SkillWatch); }
void SoundManager::Shutter_Sound() { once(Shutter); }
void SoundManager::StopAudioSource() { audioSource->stop(); }
void SoundManager::PlayerGotDamaged() { once(PlayerDamage); }
void SoundManager::PoilceSiren_Play() { once(PoliceSiren); }
void SoundManager::Baloon_Fly() { once(BaloonFly); }
void SoundManager::Bubble_Fly() { once(BubbleFly); }

// The pop of the bubble, then the trapped civilian's plea.
void SoundManager::LetoutBoy() {
    // The delay is fixed and does not wait for the clip to end, so a pop longer than a second
    // overlaps the plea.
    once(Bubble);
    after(1s, &SoundManager::LetoutBoy_late);
}
void SoundManager::LetoutBoy_late() { once(LetmeoutBoy); }
// Same pop and timing as for the boy; only the line that follows differs.
void SoundManager::LetoutGirl() {
    once(Bubble);
    after(1s, &SoundManager::LetoutGirl_late);
}
void SoundManager::LetoutGirl_late() { once(LetmeoutGirl); }
