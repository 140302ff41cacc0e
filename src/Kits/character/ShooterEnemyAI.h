// An enemy with a gun: it closes in to shooting range, stands, aims and fires at its target, and reloads when the
// clip runs dry. A driver from outside may take over the aim: with `debugAim` on it aims at `debugAimTarget`, and with
// `debugShoot` on it fires at it whatever the range.
#pragma once

#include "Kits/character/EnemyAI.h"

namespace eng {

class Gun;

class ShooterEnemyAI : public EnemyAI {
public:
    Ref<Gun> gun;
    float shootRange = 14;
    // Degrees of spread: a gunman is not a marksman.
    float spread = 4;
    // Fires at its own target once engaged; off, it only fires while `debugShoot` is on.
    bool shootsOnItsOwn = true;

    bool debugAim = false;
    bool debugShoot = false;
    Ref<Object> debugAimTarget;

    int shotsFired() const { return shots_; }

protected:
    void think(float dt) override;

private:
    bool clearShot(Vec3 from, Vec3 to) const;
    int shots_ = 0;
    float reaim_ = 0;
    bool seen_ = false;
};

}  // namespace eng
