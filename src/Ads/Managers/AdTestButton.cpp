/*
 * Binds the subclass's OnButtonPress to the button beside it under one fixed handler name, by
 * which onDestroy unbinds it if the button still exists.
 */
#include "Ads/Managers/AdTestButton.h"

#include "Engine/core/Log.h"
#include "Engine/scene/Object.h"

namespace {
constexpr const char* kHandler = "OnButtonPress";
}

void AdTestButton::start() {
    _button = eng::Ref<eng::Button>(object().get<eng::Button>());
    if (eng::Button* button = _button.get())
        button->onClick.add(*this, kHandler, [this] { OnButtonPress(); });
    else
        eng::log::warn("{} has no button on its object", describe());
}

void AdTestButton::onDestroy() {
    if (eng::Button* button = _button.get()) button->onClick.remove(kHandler);
}
