/*
 * Lists the controls a finger could press now, testing each on its own screen first and then its
 * centre against the screens stacked above.
 */
#include "Reach.h"

#include "Engine/ui/Button.h"
#include "Engine/ui/Widget.h"

namespace playtest {

std::vector<Reachable> controlsInReach(const std::vector<eng::World*>& screens,
                                       const std::vector<std::vector<eng::Control*>>* candidates) {
    std::vector<Reachable> out;
    // The decrement inside the test lets an unsigned index count down to 0, and puts the top
    // screen's controls first, where firstOf finds them.
    for (size_t i = screens.size(); i-- > 0;) {
        auto& ui = screens[i]->system<eng::UISystem>();
        // A screen past the end of the candidate list is searched in full.
        auto all = candidates && i < candidates->size() ? (*candidates)[i] : screens[i]->findAll<eng::Control>();
        for (eng::Control* c : all) {
            if (!ui.inReach(*c)) continue;
            eng::Vec2 at = eng::Widget::screenRectOf(c->object()).center();
            bool covered = false;
            for (size_t j = i + 1; j < screens.size() && !covered; ++j)
                covered = screens[j]->system<eng::UISystem>().overUI(at);
            if (!covered) out.push_back({c, &ui, at});
        }
    }
    return out;
}

bool answersTo(const eng::Control& c, std::string_view name) {
    if (c.object().name == name) return true;
    if (auto* b = dynamic_cast<const eng::Button*>(&c))
        for (const auto& h : b->handlerNames())
            if (h == name) return true;
    return false;
}

}  // namespace playtest
