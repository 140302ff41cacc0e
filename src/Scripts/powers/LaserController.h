// The laser-eye power: the player's eyes fire a beam for 2.5 s that burns the first villain or civilian it touches.
// The beam goes live half a second into the cast; it stays live after a cast that hit nothing, so the next cast
// can burn from its first frame.
// Scene data: every field; `Laser` carries the beam's box collider, tagged "LaserEye", whose contacts reach this
// component; the button calls `PlayerLaser`.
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

class LaserController : public eng::Component {
public:
    powers::Template Skeleton;      // a burnt civilian
    powers::Template MonsterSkull;  // a burnt villain
    bool canHit = false;            // cleared by a hit alone
    eng::Ref<eng::Object> LaserParticle;
    eng::Ref<eng::Object> Laser;
    eng::Ref<eng::Animator> Player;
    eng::Ref<eng::Object> PointCanvas;  // hidden while the beam is out
    eng::Ref<GameManager> GM;

    void onTriggerEnter(eng::Collider& other) override;

    void PlayerLaser();
    eng::Sequence DelayLaserTime();
};
