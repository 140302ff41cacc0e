#include "Scripts/missions/NOSController.h"

#include <chrono>

#include "Engine/animation/Animator.h"
#include "Engine/ui/Button.h"

using namespace std::chrono_literals;

namespace {

// A component the button must carry: missing, it fails the handler, as a missing reference does.
template <class T>
T& own(const eng::Object& o) {
    return *eng::Ref<T>(o.get<T>());
}

}  // namespace

void NOSController::NOS() {
    own<eng::Animator>(object()).play("Boost");
    after(5s, &NOSController::LateBoost);
}

void NOSController::LateBoost() {
    own<eng::Animator>(object()).play("Idle");
    own<eng::Button>(object()).interactable = false;
    Disabler->setActive(true);
    after(20s, &NOSController::AfterX);
}

void NOSController::AfterX() {
    own<eng::Button>(object()).interactable = true;
    Disabler->setActive(false);
}
