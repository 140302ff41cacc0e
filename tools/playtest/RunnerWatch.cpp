// What every frame is checked for, whatever the script does: the player above the ground and inside the city's
// walls, and some control within a finger's reach at least once every two minutes on screen.
#include <fmt/format.h>

#include <functional>

#include "Engine/physics/Collider.h"
#include "Kits/car/CarCamera.h"
#include "Kits/car/CarPedals.h"
#include "Kits/character/ThirdPersonController.h"
#include "Reach.h"
#include "Runner.h"

namespace playtest {

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWatchEvery = 15;                 // frames between checks
constexpr double kLongestWithoutControl = 120;  // seconds on screen
constexpr float kBelowGround = -0.5f;           // the ground lies at 0: lower than this is under it

void walk(eng::Object& o, const std::function<void(eng::Object&)>& visit) {
    visit(o);
    for (eng::Object* c : o.children()) walk(*c, visit);
}

}  // namespace

const eng::Transform* playerIn(eng::World& w) {
    // Wherever the player is, whatever the screen shows: the car his pedals drive, or the officer on foot.
    for (eng::CarPedals* p : w.findAll<eng::CarPedals>())
        if (p->camera && p->camera->target && p->camera->target->isActiveAndEnabled())
            return &p->camera->target->transform();
    for (eng::ThirdPersonController* t : w.findAll<eng::ThirdPersonController>())
        if (t->object().compareTag("Player")) return &t->transform();
    return nullptr;
}

std::optional<Span> boxesSpan(eng::Object& area, bool includeInactive) {
    Span s{eng::Vec3(1e9f), eng::Vec3(-1e9f)};
    for (eng::BoxCollider* b : area.getAllInChildren<eng::BoxCollider>(includeInactive))
        for (int corner = 0; corner < 8; ++corner) {
            eng::Vec3 half = b->size() * 0.5f;
            eng::Vec3 local = b->center() + eng::Vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                                      corner & 4 ? half.z : -half.z);
            eng::Vec3 p = b->transform().transformPoint(local);
            s.lo = glm::min(s.lo, p);
            s.hi = glm::max(s.hi, p);
        }
    if (s.lo.x > s.hi.x) return std::nullopt;
    return s;
}

void Runner::watch() {
    if (app_->inBackground()) return;
    onScreen_ += kFrame;
    if (++watchFrame_ % kWatchEvery != 0) return;
    if (!controlsInReach(screens()).empty()) lastControl_ = onScreen_;
    if (onScreen_ - lastControl_ > kLongestWithoutControl) {
        fault_ = fmt::format("no control in reach for {:.0f} s", onScreen_ - lastControl_);
        return;
    }

    eng::World& w = game_->world();
    const eng::Transform* who = playerIn(w);
    if (!who) return;
    const eng::Vec3 p = who->position();
    if (p.y < kBelowGround) {
        fault_ = fmt::format("the player is under the ground at ({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
        return;
    }
    // The city's walls, wherever the scene has them, shown or not.
    if (cityOf_ != &w || citySceneLoad_ != w.sceneLoads()) {
        cityOf_ = &w;
        citySceneLoad_ = w.sceneLoads();
        city_.reset();
        for (eng::Object* r : w.roots())
            walk(*r, [&](eng::Object& o) {
                if (!city_ && o.name == "BorderArea") city_ = boxesSpan(o, true);
            });
    }
    if (city_ && !(p.x > city_->lo.x && p.x < city_->hi.x && p.z > city_->lo.z && p.z < city_->hi.z))
        fault_ = fmt::format(
            "the player is outside the city at ({:.1f}, {:.1f}, {:.1f}); its walls span x {:.0f}..{:.0f}, "
            "z {:.0f}..{:.0f}",
            p.x, p.y, p.z, city_->lo.x, city_->hi.x, city_->lo.z, city_->hi.z);
}

}  // namespace playtest
