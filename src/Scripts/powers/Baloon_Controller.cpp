/*
 * Adapts the balloon power to the throw routines that every method here forwards to. One constant
 * table of member pointers tells those routines which of this component's fields to work on, so
 * start, cast, contact and window end share the same state without any logic of their own.
 */
#include "Scripts/powers/Baloon_Controller.h"

#include "Scripts/powers/ThrowPower.h"

using namespace std::chrono_literals;

namespace {
// Entries are matched by position. The villain list comes before the walker list, the reverse of
// the header's order, and as both have the same type a swap would still compile.
constexpr powers::ThrowParts<Baloon_Controller> kParts{&Baloon_Controller::BaloonCollider,
                                                       &Baloon_Controller::BaloonScatter,
                                                       &Baloon_Controller::canBaloon,
                                                       &Baloon_Controller::EnemyBaloon,
                                                       &Baloon_Controller::CivilBaloon,
                                                       &Baloon_Controller::GyroBaloon,
                                                       &Baloon_Controller::Baloon_BT,
                                                       &Baloon_Controller::BaloonEffect_Fab,
                                                       &Baloon_Controller::CancelBubble,
                                                       0.5s,
                                                       true,
                                                       powers::WalkerHit::Swapped};
}  // namespace

void Baloon_Controller::start() { powers::throwStart(*this, kParts); }
void Baloon_Controller::onTriggerEnter(eng::Collider& other) { powers::throwContact(*this, kParts, other); }
void Baloon_Controller::BaloonEntity() { powers::throwCast(*this, kParts); }
void Baloon_Controller::CancelBubble() { powers::throwWindowEnd(*this, kParts); }
