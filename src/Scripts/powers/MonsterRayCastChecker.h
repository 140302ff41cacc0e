// The roadside villain scanner on the player's object. While the player walks and it is armed, the first civilian to
// come into the cone ahead of him is taken away and one of the eight roadside attack scenes stands in its place, with
// an on-screen alert and a spell of suspense music. Each arming yields at most one scene: the enabling after the gang
// boss (45 s) and the walking-offer declines (40 s) arm it, and a detection disarms it.
//
// Switched off (at the wheel, in a mission) it writes `OnRoad` = 1, and spawns only while `OnRoad` is 0. An arming
// that ends while it is off still sets its flags, so scanning starts at the next enabling without waiting.
// Scene data: the music, the alerts, `CivilPack` (the eight scene templates, by `SpawnPrefIndex` - 1), `targetMask`.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/audio/AudioClip.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

namespace eng {
class AudioSource;
}

class MonsterRayCastChecker : public eng::Component {
public:
    // Builds one copy of a scene; the world places it.
    using Template = std::function<eng::Object&(eng::World&)>;

    eng::Ref<eng::Object> TargetCivil;  // the civilian taken by the last detection
    eng::Ref<eng::AudioSource> BGRunner;
    eng::AudioClipPtr BGM;
    eng::AudioClipPtr SuspenseMusic;
    bool CanDetectSpawning = false;  // armed: the frame hook scans
    bool canEnterFunc = false;       // a spawn may happen
    // Shown 2 s after a spawn; they hide themselves.
    eng::Ref<eng::Object> MonsterAlert1, MonsterAlert2, MonsterAlert3, GangsterAlert1, GangsterAlert2, GangsterAlert3;
    bool CompleteSpawned = false;  // true: the enable hook leaves the scene number and the arming alone
    std::vector<Template> CivilPack;
    float viewRadius = 100;  // metres
    float viewAngle = 45;    // degrees off the forward direction; the cone is twice as wide
    uint32_t targetMask = 0;

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // The 45 s arming after the gang boss has been shown.
    eng::Sequence LateStartSpawnings();
    // The 40 s arming after a declined walking offer; it arms only if no mission holds the player by then.
    eng::Sequence LateStartSpawningsforWalk();
    void MonsterSpawn_Walk();
    void Spawn_CallUltimate();

    void MonsterAlert_delay1();
    void MonsterAlert_delay2();
    void MonsterAlert_delay3();
    void gangsterAlert_delay1();
    void gangsterAlert_delay2();
    void gangsterAlert_delay3();
    void LateMusic();

private:
    // The first target in the cone, in the query's order, or null.
    eng::Object* firstInView();
    void playMusic(const eng::AudioClipPtr& clip);
};
