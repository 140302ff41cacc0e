/*
 * Adapts the cage power to the shared throw routines. The table of member pointers names the
 * fields they read and change, and each method passes it on together with this component, so all
 * four steps act on one set of state.
 */
#include "Scripts/powers/Cage_Controller.h"

#include "Scripts/powers/ThrowPower.h"

using namespace std::chrono_literals;

namespace {
// The order of entries matters: `EnemyCage` stands before `CivilCage`, and exchanging these
// same-typed lists would compile but give villains and walkers each other's templates.
constexpr powers::ThrowParts<Cage_Controller> kParts{&Cage_Controller::CageCollider,
                                                     &Cage_Controller::CageScatter,
                                                     &Cage_Controller::canCage,
                                                     &Cage_Controller::EnemyCage,
                                                     &Cage_Controller::CivilCage,
                                                     &Cage_Controller::GyroCage,
                                                     &Cage_Controller::Cage_BT,
                                                     &Cage_Controller::CageEffect_Fab,
                                                     &Cage_Controller::CancelBubble,
                                                     0.5s,
                                                     true,
                                                     powers::WalkerHit::Swapped};
}  // namespace

void Cage_Controller::start() { powers::throwStart(*this, kParts); }
void Cage_Controller::onTriggerEnter(eng::Collider& other) { powers::throwContact(*this, kParts, other); }
void Cage_Controller::CageEntity() { powers::throwCast(*this, kParts); }
void Cage_Controller::CancelBubble() { powers::throwWindowEnd(*this, kParts); }
