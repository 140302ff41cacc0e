// The cut scene between day 3's legs, outside the market: the witness waves the sports car in, the officer gets out
// to fetch him, a gang lookout across the street sees it all, and the car is ready for the way to the station.
#include "Content/gameplay/days/chase/Chase.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/models/People.h"
#include "Content/models/Vehicles.h"
#include "Engine/animation/Timeline.h"
#include "Engine/scene/World.h"

namespace game::gameplay::chase {

using namespace eng;
using intro::Stage;

namespace {

constexpr float kLength = 22;
constexpr float kPavement = city::kKerbHeight;
// The pavements of the market street: north, where the witness waits, and south, where the lookout stands.
constexpr float kNorth = 120 + city::roadHalfWidth(1) + 1.6f;
constexpr float kSouth = 120 - city::roadHalfWidth(1) - 1.6f;

}  // namespace

Object& buildWitnessCut(Rig& rig, Object& parent) {
    World& w = rig.w;
    World::BuildScope scope(w);
    Object& root = w.create("D3Cut", &parent);
    root.setActive(false);
    auto& cut = root.add<Timeline>();
    cut.duration = kLength;
    Camera& camera = intro::cutCamera(w, root);
    Stage s{w, *rig.city, root, cut, camera};

    // The car and the street stay for the whole scene; the people come and go by shot.
    Object& set = s.set("D3CutSet", 0, kLength);
    Object& car = *vehicles::policeModel(w, 9, kWitnessStop, -90, &set);
    s.blink(car, 0, 11);

    const Vec3 waits{165.5f, kPavement, kNorth}, kerb{168.2f, kPavement, kNorth - 1.3f};
    Object& witness = s.place(people::walker(w, 1), set, waits, 180);
    cut.activate(witness, 0, 12);
    s.act(witness, "Wave", 0.4f, 0);
    s.act(witness, "Listen", 7, 0.3f);
    s.act(witness, "Walk", 9.4f);
    cut.move(witness, Stage::straight(waits, kerb, intro::yawTowards(waits, kerb), 9.4f, 11.6f));
    const Vec3 door{171, 0, kWitnessStop.z + 1.6f};
    Object& officer = s.place(people::officer(w), set, door, -20);
    cut.activate(officer, 5.6f, 12);
    s.act(officer, "Talk", 6.2f);

    // Midway between two of the pavement's trees, so that none stands between him and the camera.
    const Vec3 lookout{143, kPavement, kSouth};
    Object& gangster = s.place(people::gangster(w, 1), set, lookout, 20);
    s.act(gangster, "Idle", 0, 0);
    s.act(gangster, "Threat", 12.6f);

    // From the crown of the road behind the car, then close on the pair, across at the lookout, and up over the car.
    const Vec3 pair = (waits + door) * 0.5f + Vec3(0, 1.4f, 0);
    s.shot(0, 6, {{0, {186, 2.2f, 118.5f}, waits + Vec3(0, 1.3f, 0)}, {6, {181, 1.9f, 119}, pair}});
    s.shot(6, 12, {{0, {163, 1.7f, 120.5f}, pair}, {6, {161.5f, 1.8f, 120}, kerb + Vec3(0, 1.2f, 0)}});
    const Vec3 face = lookout + Vec3(0, 1.55f, 0);
    s.shot(12, 17, {{0, {147.5f, 1.6f, 120.5f}, face}, {5, {146, 1.6f, 119.5f}, face}});
    const Vec3 road{140, 0.6f, 120};
    s.shot(17, kLength, {{0, {183, 2.0f, kWitnessStop.z}, road}, {5, {187, 7, 121}, road}});

    s.say("WitnessCall", 0.9f);
    s.say("OfficerWitness", 6.6f);
    s.say("WitnessFear", 12.9f);
    s.say("OfficerRoute", 17.6f);
    cut.caption("Witness: Officer! Over here! Thank God you came.", 0.6f, 5.8f);
    cut.caption("You: Get in. I'll take you to the police station.", 6.3f, 11.8f);
    cut.caption("Witness: That man saw me. They will come after me!", 12.5f, 16.8f);
    cut.caption("Bring him to the station. Stay on the green line: the side streets are closed.", 17.3f, 21.8f);
    showCaptions(rig, cut);
    return root;
}

}  // namespace game::gameplay::chase
