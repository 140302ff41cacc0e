// The death hooks on the villains that the player fights on foot, one on each: the throw powers call
// `Villian_Death` once they have swapped the villain away, and the player's laser brings it down on its first
// contact. A roadside villain finishes its scene; a start-gang villain (layer "Xtreme", in no scene) makes the
// villain-down report itself. `MIndex` is the villain's 1-based model number, by which a power picks its effect.
// Also here: `AIMonsterDeath`, `StartGangDeath` and `MonsterIndex`.
// Scene data: every field.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

class CivilBubbleController;
class MonsterBubbleAxe;
class VehiclePicker;

namespace eng {
class Collider;
}

class AIGangsterDeath : public eng::Component {
public:
    eng::Ref<CivilBubbleController> CB;
    int MIndex = 0;
    // Cleared by the first laser contact, for good; a power's hit acts whatever it holds.
    bool canInteract = true;

    void Villian_Death();
    void onTriggerEnter(eng::Collider& other) override;
};

class AIMonsterDeath : public eng::Component {
public:
    eng::Ref<MonsterBubbleAxe> MB;
    int MIndex = 0;
    bool canInteract = true;

    void Villian_Death();
    void onTriggerEnter(eng::Collider& other) override;
};

class StartGangDeath : public eng::Component {
public:
    eng::Ref<VehiclePicker> VP;
    int MIndex = 0;
    bool canInteract = true;

    void Villian_Death();
    void onTriggerEnter(eng::Collider& other) override;
};

// Holds a model number that nothing reads.
class MonsterIndex : public eng::Component {
public:
    int MIndex = 0;
};

namespace villains {

inline constexpr const char* kLaserTag = "LaserEye";

bool isLaser(const eng::Collider& other);
// True, once, on the first laser contact: that contact clears `canInteract`.
bool firstLaserContact(bool& canInteract, const eng::Collider& other);

}  // namespace villains
