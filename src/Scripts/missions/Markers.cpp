/*
 * Fills the run toggles' controller reference at start and flips their flags on request.
 */
#include "Scripts/missions/Markers.h"

#include "Engine/core/Log.h"
#include "Engine/ui/Button.h"

namespace {

// Works on any component with a controller field, so the two run classes can share the lookup
// without a common base.
template <class Flag>
void findController(Flag& flag) {
    flag.controller = flag.object().template get<eng::ThirdPersonController>();
    if (!flag.controller) eng::log::error("ThirdPersonController component not found.");
}

}  // namespace

void UIControlHandler::start() {
    if (moveButton) moveButton->onClick.add(*this, "UIControlHandler", [] {});
}

void CustomRunToggle::start() { findController(*this); }

void CustomRunToggle::ToggleRun() { isRunning = !isRunning; }

void RunButtonHandler::start() { findController(*this); }

void RunButtonHandler::ToggleRun() { isRunning = !isRunning; }
