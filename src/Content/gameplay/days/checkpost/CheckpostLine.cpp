// The line at the checkpost: the cars that stand at the stop on each day, the copies that drive up and away, the
// colleague at the booth, the dog, the player's reach by the stopped car and the body that keeps him out of it.
#include <string>

#include "Content/city/City.h"
#include "Content/gameplay/days/checkpost/Checkpost.h"
#include "Content/models/People.h"
#include "Engine/animation/Animator.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Kits/character/ThirdPersonController.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::checkpost {

using namespace eng;

namespace {

// How far behind the stop a car starts its approach, and how far past it a leaving car goes before it sinks away
// out of sight beyond the city's gate.
constexpr float kApproach = 38, kArrive = 4.6f;
constexpr float kLeave = 70, kLeaveFor = 4.0f;

// The car child of an arrival object rolls along its parent's z: slowing to a halt, or pulling away.
ClipPtr drive(const std::string& name, bool arriving) {
    auto c = std::make_shared<AnimationClip>(name, false);
    const float length = arriving ? kArrive : kLeaveFor;
    const int steps = 24;
    for (int k = 0; k <= steps; ++k) {
        const float u = float(k) / float(steps);
        const float z = arriving ? -kApproach * (1 - u) * (1 - u) : kLeave * u * u;
        Pose p;
        p.set("Car", {0, 0, z}, Vec3(0));
        c->key(u * length, p);
    }
    if (!arriving) {
        Pose gone;
        gone.set("Car", {0, -30, kLeave}, Vec3(0));
        c->key(length + 0.05f, gone);
    }
    return c;
}

ControllerPtr moverStates() {
    static const ControllerPtr states = [] {
        auto c = std::make_shared<AnimatorController>();
        auto idle = std::make_shared<AnimationClip>("Idle", true);
        Pose waiting;
        waiting.set("Car", {0, 0, -kApproach}, Vec3(0));
        idle->key(0, waiting).key(1, waiting);
        c->addState("Idle", idle);
        for (const char* name : {"GotoCheckpost", "GotoCheckpost4"}) c->addState(name, drive(name, true));
        for (const char* name : {"GoFromCheckpost", "GoFromCheckpost4"}) c->addState(name, drive(name, false));
        return c;
    }();
    return states;
}

Object& mover(Rig& rig, Object& root, const char* name, int slot, const CarLooks& looks, const Spots& at) {
    World& w = rig.w;
    Object& cut = w.create(name, &root);
    cut.transform().setPosition(at.stop);
    const MaterialPtr paint = slot <= 3 ? looks.cars[size_t(slot - 1)] : nullptr;
    Object& car = lineCar(w, cut, slot, paint ? paint : looks.car4, rig.city->materials, nullptr);
    car.name = "Car";
    car.transform().setLocalPosition({0, 0, -kApproach});
    car.add<TrafficObstacle>(2.6f);
    if (slot <= 3)
        dressedPassenger(w, car, slot, looks);
    else
        seatedPassenger(w, car, 4, 4, looks);
    cut.add<Animator>(moverStates());
    cut.setActive(false);
    return cut;
}

Object& standing(Rig& rig, Object& root, int day, int slot, const CarLooks& looks, const Spots& at) {
    World& w = rig.w;
    const MaterialPtr paint = slot <= 3 ? looks.cars[size_t(slot - 1)] : looks.car4;
    Object& car = lineCar(w, root, slot, paint, rig.city->materials, &traveller(day, slot));
    car.transform().setPosition(at.stop);
    car.add<TrafficObstacle>(2.6f);
    // The car comes on as the player is put beside it: he faces it.
    car.add<CameraBehind>().camera = rig.controller->followCamera;
    seatedPassenger(w, car, day, slot, looks);
    car.setActive(false);
    return car;
}

}  // namespace

void buildCheckpostCars(Rig& rig, Object& root, const CarLooks& looks) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    const Spots at = spotsOf(*rig.city);

    for (int slot = 1; slot <= 4; ++slot) {
        Object& late = standing(rig, root, 4, slot, looks, at);
        late.name = "Day4SuspectCar[" + std::to_string(slot - 1) + "]";
        gm.Day4SuspectCar.push_back(&late);
    }
    // Day 1 has three cars; the fourth entry is day 4's last, which day 1 never calls.
    for (int slot = 1; slot <= 3; ++slot) {
        Object& early = standing(rig, root, 1, slot, looks, at);
        early.name = "SuspectCar[" + std::to_string(slot - 1) + "]";
        gm.SuspectCar.push_back(&early);
    }
    gm.SuspectCar.push_back(gm.Day4SuspectCar[3]);
    gm.Car1 = gm.SuspectCar[0]->get<Animator>();
    gm.Car2 = gm.SuspectCar[1]->get<Animator>();
    gm.Car3 = gm.SuspectCar[2]->get<Animator>();
    gm.Car4 = gm.Day4SuspectCar[3]->get<Animator>();

    gm.Carcut2 = &mover(rig, root, "Carcut2", 2, looks, at);
    gm.Car3Cut = &mover(rig, root, "Car3Cut", 3, looks, at);
    gm.Car4Cut = &mover(rig, root, "Car4Cut", 4, looks, at);

    // The stopped car is only a model: these bodies keep the player from walking through it, one for each day.
    for (auto field : {&GameManager::Day1VCollider, &GameManager::Day4VCollider}) {
        Object& body = w.create(field == &GameManager::Day1VCollider ? "Day1VCollider" : "Day4VCollider", &root);
        body.transform().setPosition(at.stop);
        body.add<BoxCollider>(Vec3(2.0f, 1.7f, 4.6f), Vec3(0, 0.85f, 0));
        body.setActive(false);
        gm.*field = &body;
    }

    // The reach by the stopped car: the player's inspection zone shows the car's buttons while he stands in it.
    Object& reach = w.create("Player", &root);
    reach.tag = "InsCollider";
    reach.transform().setPosition(at.officer);
    reach.add<BoxCollider>(Vec3(3.4f, 2.4f, 6.4f), Vec3(-0.6f, 1.2f, 0)).setTrigger(true);
    reach.setActive(false);
    gm.Player = &reach;

    // The colleague at the booth, and the dog beside him; each goes while a cut scene stages its own.
    Object& colleague = people::officer(w);
    colleague.name = "PoliceModel";
    colleague.setParent(&root, false);
    colleague.transform().setPositionAndRotation(at.booth, fromEuler({0, -120, 0}));
    gm.PoliceModel = &colleague;
    Object& dog = people::policeDog(w);
    dog.setParent(&root, false);
    dog.transform().setPositionAndRotation(at.booth + Vec3(0.9f, 0, -0.9f), fromEuler({0, -100, 0}));
    dog.setActive(false);
    gm.PoliceDog = &dog;
    gm.CarCutPosition = rig.city->checkpostOfficer;
}

}  // namespace game::gameplay::checkpost
