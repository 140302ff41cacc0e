/*
 * Resolves one contact of a burning power: sorts out who was touched, uses up the cast, swaps the
 * victim for its remains and plays the cry. Only the civilian path goes on to report to the game
 * manager and write a log line.
 */
#include "Scripts/powers/BurnPower.h"

#include "Engine/core/Log.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/Object.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/SoundManager.h"

namespace powers {

void burn(bool& live, const BurnRemains& remains, eng::Ref<GameManager>& gm, eng::Collider& other,
          std::string_view girlLog, std::string_view boyLog) {
    if (!live) return;
    eng::Object& victim = other.object();
    const Target who = targetOf(other);
    if (who == Target::None) return;

    // Cleared only after the target test, so touching scenery does not use up the cast.
    live = false;
    if (who == Target::Villain || who == Target::StartGangVillain) {
        replace(remains.villain, victim);
        say(&SoundManager::CryingMonsterSound);
        return;
    }
    // Walkers, cyclists and any other civilian burn alike: the type is never read.
    replace(remains.civilian, victim);
    // Any civilian that is not `Target::Girl` takes the boy's sound and log line.
    const bool girl = who == Target::Girl;
    say(girl ? &SoundManager::DeathGirlSound : &SoundManager::DeathBoySound);
    gm->CivillianGotShot();
    if (const std::string_view line = girl ? girlLog : boyLog; !line.empty()) eng::log::info("{}", line);
}

}  // namespace powers
