#include "Scripts/powers/MonsterRayCastChecker.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Engine/audio/AudioSource.h"
#include "Engine/core/Log.h"
#include "Engine/core/Math.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kBossArming = 45s;
constexpr auto kWalkArming = 40s;
constexpr auto kAlertDelay = 2s;
constexpr auto kSuspenseTime = 10s;
constexpr int kScenes = 8;
// Lets a civilian standing exactly on the cone's edge count, whatever the rounding of the arc cosine.
constexpr float kEdgeDegrees = 1e-3f;

using AlertCall = void (MonsterRayCastChecker::*)();

// The alert that goes with each scene number 1..8: monsters at 1, 2, 5, 7 and 8, gangsters at 3, 4 and 6.
constexpr AlertCall kAlerts[kScenes] = {
    &MonsterRayCastChecker::MonsterAlert_delay1,  &MonsterRayCastChecker::MonsterAlert_delay2,
    &MonsterRayCastChecker::gangsterAlert_delay1, &MonsterRayCastChecker::gangsterAlert_delay2,
    &MonsterRayCastChecker::MonsterAlert_delay3,  &MonsterRayCastChecker::gangsterAlert_delay3,
    &MonsterRayCastChecker::MonsterAlert_delay2,  &MonsterRayCastChecker::MonsterAlert_delay3,
};

float degreesBetween(eng::Vec3 a, eng::Vec3 b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la <= 0 || lb <= 0) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

}  // namespace

// The first enabling of a run comes before the gang boss is shown: it only starts the scenes from the first again.
void MonsterRayCastChecker::onEnable() {
    eng::Settings& s = settings();
    if (!CompleteSpawned) {
        const int bossShown = s.get(keys::GangsterhasPassed);
        if (bossShown == 0) {
            s.set(keys::SpawnPrefIndex, 1);
        } else if (bossShown == 1) {
            run(LateStartSpawnings());
            canEnterFunc = true;
        }
    }
    s.set(keys::OnRoad, 0);
}

void MonsterRayCastChecker::onDisable() {
    settings().set(keys::OnRoad, 1);
    CanDetectSpawning = false;
    canEnterFunc = false;
}

eng::Sequence MonsterRayCastChecker::LateStartSpawnings() {
    co_await kBossArming;
    CanDetectSpawning = true;
    canEnterFunc = true;
    settings().set(keys::OnRoad, 0);
}

eng::Sequence MonsterRayCastChecker::LateStartSpawningsforWalk() {
    co_await kWalkArming;
    if (settings().get(keys::OnRoad) != 0) co_return;
    CanDetectSpawning = true;
    canEnterFunc = true;
}

void MonsterRayCastChecker::MonsterSpawn_Walk() { run(LateStartSpawningsforWalk()); }

// A detection disarms the scanner even when the spawn itself declines; the civilian goes in either case, once the
// spawn has taken its place.
void MonsterRayCastChecker::update() {
    if (!CanDetectSpawning) return;
    eng::Object* civilian = firstInView();
    if (!civilian) return;
    CanDetectSpawning = false;
    TargetCivil = civilian;
    Spawn_CallUltimate();
    civilian->destroy();
    eng::log::info("SpawnPrefIndex {}", settings().get(keys::SpawnPrefIndex));
}

eng::Object* MonsterRayCastChecker::firstInView() {
    const eng::Vec3 here = transform().position();
    const eng::Vec3 forward = transform().forward();
    for (eng::Collider* target : world().system<eng::PhysicsSystem>().sphereOverlap(here, viewRadius, targetMask)) {
        eng::Object& o = target->object();
        const eng::Vec3 d = o.transform().position() - here;
        const float distance = glm::length(d);
        const eng::Vec3 direction = distance > 1e-5f ? d / distance : eng::Vec3(0);
        if (distance <= viewRadius && degreesBetween(direction, forward) <= viewAngle + kEdgeDegrees) return &o;
    }
    return nullptr;
}

// The number after the eighth scene spawns nothing and starts the round again.
void MonsterRayCastChecker::Spawn_CallUltimate() {
    eng::Settings& s = settings();
    const int scene = s.get(keys::SpawnPrefIndex);
    if (scene > kScenes) {
        s.set(keys::SpawnPrefIndex, 1);
        return;
    }
    if (s.get(keys::OnRoad) != 0 || !canEnterFunc) return;
    canEnterFunc = false;
    // A number with no template (a key never set, a short list) skips its scene rather than stalling the round.
    if (scene < 1 || scene > int(CivilPack.size()) || !CivilPack[size_t(scene - 1)]) {
        eng::log::warn("no roadside scene {} of {}", scene, CivilPack.size());
        s.set(keys::SpawnPrefIndex, scene < 1 ? 1 : scene + 1);
        return;
    }
    eng::Transform& place = TargetCivil->transform();
    world().spawn(CivilPack[size_t(scene - 1)], place.position(), place.rotation());
    after(kAlertDelay, kAlerts[scene - 1]);
    s.set(keys::SpawnPrefIndex, scene + 1);
    playMusic(SuspenseMusic);
    after(kSuspenseTime, &MonsterRayCastChecker::LateMusic);
}

void MonsterRayCastChecker::MonsterAlert_delay1() { MonsterAlert1->setActive(true); }
void MonsterRayCastChecker::MonsterAlert_delay2() { MonsterAlert2->setActive(true); }
void MonsterRayCastChecker::MonsterAlert_delay3() { MonsterAlert3->setActive(true); }
void MonsterRayCastChecker::gangsterAlert_delay1() { GangsterAlert1->setActive(true); }
void MonsterRayCastChecker::gangsterAlert_delay2() { GangsterAlert2->setActive(true); }
void MonsterRayCastChecker::gangsterAlert_delay3() { GangsterAlert3->setActive(true); }

void MonsterRayCastChecker::LateMusic() { playMusic(BGM); }

// Without a music source the scene still comes, in silence.
void MonsterRayCastChecker::playMusic(const eng::AudioClipPtr& clip) {
    if (!BGRunner) return;
    BGRunner->clip = clip;
    BGRunner->play();
}
