/*
 * Adapts the bubble power to the shared throw routines through a constant table of member
 * pointers. Cast, contact and window end only pass on this component and the table; start also
 * hides the vehicle prompt.
 */
#include "Scripts/powers/Bubble_Controller.h"

#include "Scripts/powers/ThrowPower.h"

using namespace std::chrono_literals;

namespace {
// Villain, walker and cyclist lists share one type, so only their order here keeps them apart.
constexpr powers::ThrowParts<Bubble_Controller> kParts{&Bubble_Controller::BubbleCollider,
                                                       &Bubble_Controller::BubbleScatter,
                                                       &Bubble_Controller::canBubble,
                                                       &Bubble_Controller::EnemyBubbles,
                                                       &Bubble_Controller::Bubbles,
                                                       &Bubble_Controller::GyroBubble,
                                                       &Bubble_Controller::Bubble_BT,
                                                       &Bubble_Controller::BubbleEffect_Fab,
                                                       &Bubble_Controller::CancelBubble,
                                                       0.5s,
                                                       false,
                                                       powers::WalkerHit::Swapped};
}  // namespace

void Bubble_Controller::onTriggerEnter(eng::Collider& other) { powers::throwContact(*this, kParts, other); }
void Bubble_Controller::BubbleEntity() { powers::throwCast(*this, kParts); }
void Bubble_Controller::CancelBubble() { powers::throwWindowEnd(*this, kParts); }

// The shared setup runs first. `VP` is then used without a test, so it must be bound by that
// point.
void Bubble_Controller::start() {
    powers::throwStart(*this, kParts);
    VP->PermitPanel->setActive(false);
}
