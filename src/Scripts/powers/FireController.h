// The fire power: a burst of flame in front of the player for 2 s that burns the first villain or civilian it
// touches. It is live from the cast until it burns something.
// Scene data: every field; `FirePartical` carries the fire's box collider, whose contacts reach this component (tag
// it "LaserEye" too, or a burnt villain cannot report its fall); the button calls `PlayerFire`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"
#include "Scripts/powers/PowerHits.h"

namespace eng {
class Animator;
class Collider;
class Object;
}  // namespace eng

class GameManager;

class FireController : public eng::Component {
public:
    bool canHit = false;
    powers::Template Skeleton;       // a burnt civilian
    powers::Template SkullSkeleton;  // a burnt villain
    eng::Ref<eng::Object> FirePartical;
    eng::Ref<eng::Object> SpotCanvas;  // hidden while the fire burns
    eng::Ref<eng::Animator> MainPlayer;
    eng::Ref<GameManager> GM;

    void onTriggerEnter(eng::Collider& other) override;

    void PlayerFire();
    eng::Sequence DelayFireTime();
};
