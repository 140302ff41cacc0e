/*
 * Fires ray-cast shots and refills the clip after a delay. A shot needs a round, no running reload
 * and the pause since the last one over. Rounds move only when the reload ends, through
 * finishReload().
 */
#include "Kits/character/Gun.h"

#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Kits/character/Character.h"

namespace eng {

bool Gun::ready() const { return !reloading_ && ammo > 0 && time().game >= nextShot_; }

Shot Gun::fire(Vec3 origin, Vec3 direction, const Character* shooter) {
    Shot shot;
    if (reloading_ || time().game < nextShot_) return shot;
    if (ammo <= 0) {
        if (emptySound) emptySound->play();
        // Paces the empty click like a shot; otherwise it could restart on every call.
        nextShot_ = time().game + fireInterval;
        return shot;
    }
    --ammo;
    nextShot_ = time().game + fireInterval;
    shot.fired = true;
    if (muzzleFlash) muzzleFlash->play();
    if (shotSound) shotSound->play();
    // The shooter's own capsule may lie on the ray: the nearest hit that is not the shooter counts.
    for (const RaycastHit& h : world().system<PhysicsSystem>().raycastAll(origin, direction, range, hitLayers)) {
        auto* who = h.collider->object().getInParent<Character>();
        if (shooter && who == shooter) continue;
        shot.hit = true;
        shot.point = h.point;
        // A dead body still stops the shot and counts as a hit, but gives no victim.
        if (who && !who->isDead()) {
            shot.victim = who;
            who->takeDamage(damage, origin);
        }
        break;
    }
    return shot;
}

bool Gun::reload() {
    if (reloading_ || ammo >= clipSize || spareAmmo == 0) return false;
    reloading_ = true;
    if (reloadSound) reloadSound->play();
    after(Seconds(reloadTime), &Gun::finishReload);
    return true;
}

void Gun::finishReload() {
    if (!reloading_) return;
    reloading_ = false;
    int wanted = clipSize - ammo;
    // With 3 of 12 loaded and 5 spare, 9 are wanted and 5 taken, leaving 8 and 0. A negative spare
    // fills the clip and stays unchanged.
    int taken = spareAmmo < 0 ? wanted : std::min(wanted, spareAmmo);
    ammo += taken;
    if (spareAmmo > 0) spareAmmo -= taken;
}

}  // namespace eng
