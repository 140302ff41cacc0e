/*
 * Runs the shock power by lending this component's members to the shared throw functions. The
 * start, the contact, the cast and the window's end all pass the same table, so they work on the
 * same state. The cast adds only the stick, shown before the throw and hidden by a timed call.
 */
#include "Scripts/powers/Electrify_Controller.h"

#include "Scripts/powers/ThrowPower.h"

using namespace std::chrono_literals;

namespace {
// Entries are matched by position. The three template lists have the same type, so swapping them
// would still compile and leave the wrong body behind.
constexpr powers::ThrowParts<Electrify_Controller> kParts{&Electrify_Controller::ElectrifyCollider,
                                                          &Electrify_Controller::ElectrifyScatter,
                                                          &Electrify_Controller::canElectrify,
                                                          &Electrify_Controller::EnemyElectrify,
                                                          &Electrify_Controller::CivilElectrify,
                                                          &Electrify_Controller::GyroElectrify,
                                                          &Electrify_Controller::Electric_BT,
                                                          &Electrify_Controller::ElectEffect_Fab,
                                                          &Electrify_Controller::CancelElectrify,
                                                          1s,
                                                          true,
                                                          powers::WalkerHit::Swapped};
}  // namespace

void Electrify_Controller::start() { powers::throwStart(*this, kParts); }
void Electrify_Controller::onTriggerEnter(eng::Collider& other) { powers::throwContact(*this, kParts, other); }
void Electrify_Controller::CancelElectrify() { powers::throwWindowEnd(*this, kParts); }

// The stick of an earlier cast still goes at its own time, so a cast 1 s to 3 s after another loses its stick early.
void Electrify_Controller::ElectrifyEntity() {
    ElectricStick->setActive(true);
    powers::throwCast(*this, kParts);
    after(3s, &Electrify_Controller::LateStick_Off);
}

// Kept apart from CancelElectrify because the stick stays for 3 s while the window lasts only 1 s.
void Electrify_Controller::LateStick_Off() { ElectricStick->setActive(false); }
