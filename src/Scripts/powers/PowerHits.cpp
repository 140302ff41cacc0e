/*
 * Sorts a contact into a target kind through a rule table, finds an effect by its one-based number
 * and puts it in the victim's place.
 */
#include "Scripts/powers/PowerHits.h"

#include <string_view>

#include "Engine/physics/Collider.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/SoundManager.h"

namespace powers {

namespace {

struct TargetRule {
    std::string_view tag;
    std::string_view layer;  // empty: any layer
    Target target;
};

// An "Enemy" tag on any layer but these two matches no row and gives None.
constexpr TargetRule kRules[] = {
    {"Enemy", "Enemy", Target::Villain},
    {"Enemy", "Xtreme", Target::StartGangVillain},
    {"Boy", "", Target::Boy},
    {"Girl", "", Target::Girl},
};

}  // namespace

Target targetOf(const eng::Collider& other) {
    const eng::Object& o = other.object();
    for (const TargetRule& r : kRules)
        if (o.tag == r.tag && (r.layer.empty() || o.layerName() == r.layer)) return r.target;
    return Target::None;
}

const Template* entry(const std::vector<Template>& list, int oneBased) {
    // With three entries, 1 gives list[0] and 3 gives list[2], while 0 and 4 give null.
    return oneBased >= 1 && size_t(oneBased) <= list.size() ? &list[size_t(oneBased - 1)] : nullptr;
}

void replace(const Template& effect, eng::Object& victim) {
    const eng::Transform& t = victim.transform();
    victim.world().spawn(effect, t.position(), t.rotation());
    // The victim lasts until the frame ends, so a caller can still run its death hook after the
    // swap.
    victim.destroy();
}

void say(void (SoundManager::*line)()) {
    if (SoundManager* sm = SoundManager::instance->get()) (sm->*line)();
}

}  // namespace powers
