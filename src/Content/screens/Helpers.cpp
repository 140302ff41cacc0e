/*
 * Small behaviours and click handlers that screens attach to objects they have built. The
 * components read their source again each frame or on each enable, so nothing has to notify them,
 * and the handlers check their target when tapped. In the swipe list the scrollbar's value is the
 * one shared state: a drag changes it, and the late update places row and cards from it.
 */
#include "Content/screens/Helpers.h"

#include <algorithm>

#include "Engine/core/Settings.h"
#include "Engine/scene/Transform.h"
#include "Services/ServiceHub.h"

namespace screens {

using eng::Object;

void RevealAfter::start() { after(eng::Seconds(delay), &RevealAfter::Reveal); }

void RevealAfter::Reveal() {
    if (target) target->setActive(true);
}

Handler showing(std::string name, eng::Object& target, bool on) {
    return {std::move(name), [r = eng::Ref(&target), on] {
                if (r) r->setActive(on);
            }};
}

Handler deadening(eng::Button& button) {
    return {"Lock", [r = eng::Ref(&button)] {
                if (r) r->interactable = false;
            }};
}

Handler tapping(std::string name, eng::Button& button) {
    return {std::move(name), [r = eng::Ref(&button)] {
                if (r) r->click();
            }};
}

void OnOffView::update() {
    const bool off = settings().get(key) == 1;
    if (onFace) onFace->color = off ? palette::slate : palette::green;
    if (offFace) offFace->color = off ? palette::red : palette::slate;
}

void FillOverTime::onEnable() {
    elapsed = 0;
    if (bar) bar->fillAmount = 0;
}

void FillOverTime::update() {
    elapsed += time().delta;
    // A wait of zero or less counts as over, which also avoids dividing by zero; 4.5 of 9 seconds
    // gives 0.5.
    if (bar) bar->fillAmount = seconds > 0 ? std::min(1.0f, elapsed / seconds) : 1.0f;
}

void SwipeList::pointerDrag(const eng::PointerEvent& e) {
    if (!scrollbar || !row) return;
    const int n = row->object().childCount();
    if (n < 2) return;
    const float span = float(n - 1) * (cardWidth + gap);
    const float dx = e.delta.x / eng::Widget::scaleOf(object());
    // With four cards of 300 and gaps of 24 the span is 972, so a drag of 97.2 units to the left
    // adds 0.1.
    scrollbar->setValue(scrollbar->value() - dx / span);
}

void SwipeList::lateUpdate() {
    if (!scrollbar || !row) return;
    const int n = row->object().childCount();
    const float step = cardWidth + gap;
    // The snap grows the card in its slot and shrinks the others through their scale; a widget takes it as size.
    for (int i = 0; i < n; ++i) {
        Object& card = *row->object().child(size_t(i));
        if (auto* w = card.get<eng::Widget>()) {
            // The row's own size is that of one card, and a scale of zero or less counts as 1.
            const float s = card.transform().localScale().x > 0 ? card.transform().localScale().x : 1;
            w->place({0.5f, 0.5f}, {float(i) * step, 0}, row->size() * s);
        }
    }
    // Card i sits in the middle when the value is i / (n - 1).
    const float shift = n > 1 ? scrollbar->value() * float(n - 1) * step : 0;
    row->place({0.5f, 0.5f}, {-shift, 0}, row->size());
}

void RemoteSwitched::awake() {
    const bool on = services::hub(world()).remoteConfig().getBool(remoteKey, false);
    object().setActive(on);
}

}  // namespace screens
