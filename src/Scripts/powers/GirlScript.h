// A pedestrian or cyclist of the city traffic as the game sees it: tells walkers from cyclists, carries the variant
// number that picks its cries, and reacts to the player: a complaint when he bumps into it on foot, a blow and a cry
// when his fist lands, death under his vehicle, and the cuffs when the handcuff power arrests a walker.
//
// Its tag, "Boy" or "Girl", is how powers, the beam and the player's interactors know a civilian; an arrest makes it
// "Untagged" for good. None of these reactions counts a civilian down: only power hits do.
// Scene data: `type`, `index`, `RespectiveCase`, `HandCuffs`, `BloodPartical`, `SimpleObjcet`; the rest is found on
// the civilian's own object at start.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

namespace eng {
class Animator;
class CapsuleCollider;
class Cyclist;
class ParticleSystem;
class Rigidbody;
class Walker;
}  // namespace eng

class GirlScript : public eng::Component {
public:
    eng::Ref<eng::Object> RespectiveCase;  // what a walker carries, dropped on arrest
    eng::Ref<eng::Object> HandCuffs;
    int index = 0;  // the variant, from 1
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Rigidbody> rigidbody;
    eng::Ref<eng::ParticleSystem> BloodPartical;
    eng::Ref<eng::Object> SimpleObjcet;  // hidden when a cyclist is hit
    eng::Ref<eng::Walker> passersby;
    eng::Ref<eng::Cyclist> bcycleGyroController;
    int type = 0;       // 1 walker, 2 cyclist; anything else never reacts
    bool Timer = true;  // a cyclist takes a fist hit only while set

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    void PlayerHit();
    void PlayerFist_Hit();
    void PlayerVehicle_Hit();
    void Arrested();

private:
    static constexpr int kWalker = 1;
    static constexpr int kCyclist = 2;

    eng::Sequence DelayPlayer();
    eng::Sequence LateRecover();
    eng::Sequence TimerRestart();

    void walkerStruck();
    void cyclistStruck();
    void setBody(bool on);
    void bleed();
};

// The civilian on another collider's object, when there is one and it is tagged as a civilian.
GirlScript* civilianOf(eng::Collider& other);
