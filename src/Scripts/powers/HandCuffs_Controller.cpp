/*
 * Every method passes this component and one constant table to the shared throw routines, so the
 * power holds no logic of its own. The table tells those routines which fields and settings to
 * use. Start, cast, contact and window end must all be given the same table, since they work on
 * the same fields.
 */
#include "Scripts/powers/HandCuffs_Controller.h"

#include "Scripts/powers/ThrowPower.h"

using namespace std::chrono_literals;

namespace {
// Entries are matched by position, not by name. `EnemyFab` and `GyroFab` have the same type, so
// the compiler would accept them swapped.
constexpr powers::ThrowParts<HandCuffs_Controller> kParts{&HandCuffs_Controller::HandBox,
                                                          &HandCuffs_Controller::HandThrow,
                                                          &HandCuffs_Controller::CanArrest,
                                                          &HandCuffs_Controller::EnemyFab,
                                                          nullptr,  // walkers are cuffed where they stand
                                                          &HandCuffs_Controller::GyroFab,
                                                          &HandCuffs_Controller::HandCuff_BT,
                                                          &HandCuffs_Controller::HandCuffEffect_Fab,
                                                          &HandCuffs_Controller::LateBox,
                                                          0.5s,
                                                          true,
                                                          powers::WalkerHit::Arrested};
}  // namespace

void HandCuffs_Controller::start() { powers::throwStart(*this, kParts); }
void HandCuffs_Controller::onTriggerEnter(eng::Collider& other) { powers::throwContact(*this, kParts, other); }
void HandCuffs_Controller::ArrestEntity() { powers::throwCast(*this, kParts); }
// The table also holds this method's address, so its name and empty parameter list are tied to the
// entry above.
void HandCuffs_Controller::LateBox() { powers::throwWindowEnd(*this, kParts); }
