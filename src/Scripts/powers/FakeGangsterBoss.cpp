#include "Scripts/powers/FakeGangsterBoss.h"

#include "Engine/animation/Animator.h"
#include "Engine/physics/Collider.h"

namespace {

// An empty reference is skipped, so a dummy with no detector still makes its swap.
void show(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->setActive(on);
}

bool isPlayer(const eng::Collider& other) { return other.object().compareTag("Player"); }

}  // namespace

void DummyVillain::onEnable() {
    Parts p = parts();
    if (auto* idle = object().get<eng::Animator>()) idle->play(p.idle);
    show(p.detector, true);
}

void DummyVillain::onTriggerEnter(eng::Collider& other) {
    if (!isPlayer(other)) return;
    Parts p = parts();
    show(p.fighter, true);
    show(p.detector, false);
    object().setActive(false);
}

// Covers a dummy switched off without being touched, whose detector would otherwise stay shown.
void DummyVillain::onDisable() { show(parts().detector, false); }

void FakeVillian::onTriggerEnter(eng::Collider& other) {
    if (!isPlayer(other)) return;
    show(DummyVillian, false);
    show(VillianAI, true);
    object().setActive(false);
}

void OnDisableFakeDummy::onDisable() { show(Detector, false); }
