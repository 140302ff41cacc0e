// A hand gun: a clip of rounds, a pause between shots, a reload that takes its time, and shots that are ray casts
// doing damage to the character they meet.
#pragma once

#include <cstdint>

#include "Engine/core/Math.h"
#include "Engine/physics/PhysicsTypes.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {

class AudioSource;
class Character;
class ParticleSystem;

struct Shot {
    bool fired = false;
    bool hit = false;
    Vec3 point{0};
    // Good for the frame of the shot only.
    Character* victim = nullptr;
};

class Gun : public Component {
public:
    int clipSize = 12;
    int ammo = 12;
    // Rounds beyond the clip; below 0 there is no end to them.
    int spareAmmo = -1;
    float damage = 25;
    float range = 60;
    float fireInterval = 0.3f;
    float reloadTime = 1.5f;
    uint32_t hitLayers = kAllLayers;
    Ref<ParticleSystem> muzzleFlash;
    Ref<AudioSource> shotSound, reloadSound, emptySound;

    bool reloading() const { return reloading_; }
    bool ready() const;
    // Fires from `origin` along `direction` when loaded and ready; `shooter` is never hit by its own shot.
    Shot fire(Vec3 origin, Vec3 direction, const Character* shooter);
    // Starts a reload unless one runs or the clip is full; false when nothing happens.
    bool reload();

private:
    void finishReload();
    double nextShot_ = 0;
    bool reloading_ = false;
};

}  // namespace eng
