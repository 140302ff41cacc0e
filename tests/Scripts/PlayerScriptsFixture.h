// The components on the player's object that the walking and mission switches take on and off, as bare as their
// hooks allow: the civilians' culling, the villain scanner and the five throw powers, each power with the volume its
// start switches off and the vehicle prompt it hides.
#pragma once

#include <string>

#include "Engine/physics/Collider.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/Baloon_Controller.h"
#include "Scripts/powers/Bubble_Controller.h"
#include "Scripts/powers/Cage_Controller.h"
#include "Scripts/powers/Electrify_Controller.h"
#include "Scripts/powers/HandCuffs_Controller.h"
#include "Scripts/powers/MonsterRayCastChecker.h"
#include "Scripts/powers/PlayerProximitySphereCast.h"

template <class Power>
Power& bareThrowPower(eng::Object& player, VehiclePicker& vp, eng::Ref<eng::BoxCollider> Power::*volume,
                      const std::string& name) {
    Power& p = player.add<Power>();
    eng::Object& box = player.world().create(name, &player);
    p.*volume = &box.add<eng::BoxCollider>(eng::Vec3(2, 2, 4));
    (p.*volume)->setTrigger(true);
    p.VP = &vp;
    return p;
}

// The five throw powers, after `vp` on the player; `vp` gets a prompt if it has none.
inline void addThrowPowers(eng::Object& player, VehiclePicker& vp) {
    if (!vp.PermitPanel) vp.PermitPanel = &player.world().create("PermitPanel");
    bareThrowPower(player, vp, &Bubble_Controller::BubbleCollider, "BubbleVolume");
    bareThrowPower(player, vp, &HandCuffs_Controller::HandBox, "HandBox");
    bareThrowPower(player, vp, &Cage_Controller::CageCollider, "CageVolume");
    bareThrowPower(player, vp, &Baloon_Controller::BaloonCollider, "BaloonVolume");
    bareThrowPower(player, vp, &Electrify_Controller::ElectrifyCollider, "ElectrifyVolume");
}
