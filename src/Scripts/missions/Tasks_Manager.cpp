#include "Scripts/missions/Tasks_Manager.h"

#include <array>
#include <string_view>

#include "Engine/physics/Collider.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

namespace {

// Zone tag of task N at entry N - 1, the entry of its objective panel.
constexpr std::array<std::string_view, 6> kZoneTags{"T1_Opener", "T2_Opener", "T3_Opener",
                                                    "T4_Opener", "T5_Opener", "T6_Opener"};

}  // namespace

// Only a task zone raises the busy flags: the player meets many other triggers on his way.
void Tasks_Manager::onTriggerEnter(eng::Collider& other) {
    eng::Settings& s = settings();
    if (s.get(keys::INMISSION) != 0 || s.get(keys::Ambiguity) != 0) return;
    for (size_t i = 0; i < kZoneTags.size(); ++i) {
        if (!other.object().compareTag(kZoneTags[i])) continue;
        GM->TaskObjective_Panel[i]->setActive(true);
        s.set(keys::INMISSION, 1);
        s.set(keys::Ambiguity, 1);
        s.set(keys::AbortedX, 1);
        return;
    }
}
