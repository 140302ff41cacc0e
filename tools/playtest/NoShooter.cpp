#include "Shooter.h"

namespace playtest {

std::unique_ptr<Shooter> makeShooter() { return nullptr; }

}  // namespace playtest
