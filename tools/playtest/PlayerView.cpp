/*
 * Reads the world for the pilot and changes nothing in it. PlayerFinder::view goes first each
 * frame: it renews its kept references when one is missing, then chooses the mode from which
 * components are active and which controls Hands has in reach. findPlace walks the scene for a
 * goal and ranks candidates by placeOf. placeOf and solidReach both rely on standsApart, so they
 * agree on which objects are drawn far from their own origin. The angle and stick helpers work on
 * the ground plane, where yaw 0 faces +z.
 */
#include "PlayerView.h"

#include <cmath>
#include <functional>

#include "Engine/graphics/Mesh.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/ui/Widget.h"
#include "Hands.h"
#include "Kits/car/CarPedals.h"
#include "Kits/car/CarPhysics.h"
#include "Kits/character/FollowCamera.h"
#include "Kits/character/ThirdPersonController.h"
#include "Kits/minimap/Minimap.h"
#include "Kits/traffic/TrafficManager.h"

namespace playtest {

eng::Vec3 level(eng::Vec3 v) {
    v.y = 0;
    float l = glm::length(v);
    return l > 1e-5f ? v / l : eng::Vec3(0);
}

float signedAngle(eng::Vec3 from, eng::Vec3 to) {
    from = level(from), to = level(to);
    // Taking atan2 of the rightward and forward parts keeps the sign and covers the full circle,
    // which an arc cosine would not: a target straight to the right gives atan2(1, 0), 90 degrees.
    return glm::degrees(std::atan2(glm::dot(to, eng::rightOf(from)), glm::dot(to, from)));
}

eng::Vec2 stickToward(const PlayerView& v, eng::Vec3 way) {
    const float yaw = glm::radians(v.camera ? v.camera->yaw : 0.0f);
    const eng::Vec3 forward{std::sin(yaw), 0, std::cos(yaw)};
    // At yaw 90 forward is +x, so a way of +x gives (0, 1), the stick pushed fully up. Without a
    // camera yaw counts as 0 and up means +z.
    return {glm::dot(way, eng::rightOf(forward)), glm::dot(way, forward)};
}

PlayerView PlayerFinder::view(eng::World& w, const Hands& hands) {
    constexpr double kSearchEvery = 1;  // seconds of real time, while one is missing
    const double now = w.time().real;
    // The first call searches at once because lastSearch_ starts far in the past; after that a
    // missing component costs one search a second, not one a frame.
    if ((!pedals_ || !body_) && now - lastSearch_ >= kSearchEvery) {
        lastSearch_ = now;
        auto pedals = w.findAll<eng::CarPedals>(true);
        auto bodies = w.findAll<eng::ThirdPersonController>(true);
        if (!pedals.empty()) pedals_ = pedals.front();
        if (!bodies.empty()) body_ = bodies.front();
    }
    PlayerView v;
    if (pedals_ && pedals_->isActiveAndEnabled()) v.pedals = pedals_.get();
    if (v.pedals && v.pedals->camera) v.car = v.pedals->camera->target.get();
    if (body_ && body_->isActiveAndEnabled()) v.body = body_.get();
    if (v.body) v.camera = v.body->followCamera.get();

    // The car wins when both could be steered. A body without the stick in reach still gives a
    // position, but the mode stays None, so no one should steer by it.
    if (v.car && v.car->object().activeInHierarchy() && hands.pedalsInReach()) {
        v.mode = PlayerView::Mode::Driving;
        const eng::Transform& t = v.car->transform();
        v.position = t.position();
        v.heading = level(t.rotation() * eng::Vec3(0, 0, 1));
        v.speed = v.car->forwardSpeed();
    } else if (v.body && hands.stickInReach()) {
        v.mode = PlayerView::Mode::OnFoot;
        v.position = v.body->position();
        v.heading = level(v.body->forward());
        eng::Vec3 u = v.body->velocity();
        // The vertical part is dropped so that falling does not count as walking speed.
        v.speed = glm::length(eng::Vec3(u.x, 0, u.z));
    } else if (v.body) {
        v.position = v.body->position();
    }
    return v;
}

std::shared_ptr<const eng::StreetGraph> findStreets(eng::World& w) {
    for (auto* t : w.findAll<eng::TrafficManager>(true))
        if (t->streets && !t->streets->empty()) return t->streets;
    for (auto* m : w.findAll<eng::Minimap>(true))
        if (m->streets && !m->streets->empty()) return m->streets;
    return nullptr;
}

eng::Object* findPlace(eng::World& w, std::string_view name, eng::Vec3 near) {
    eng::Object* best = nullptr;
    float bestDistance = 0;
    std::function<void(eng::Object*)> walk = [&](eng::Object* o) {
        // Widgets are not places: their transforms say nothing about the world.
        if (!o->activeInHierarchy() || o->get<eng::Widget>()) return;
        if (o->name == name || o->tag == name) {
            // Ranked by placeOf, not by the origin, so that a landmark drawn away from its origin
            // is judged by where it is seen. On a tie the first one met stays.
            float d = glm::distance(placeOf(*o), near);
            if (!best || d < bestDistance) best = o, bestDistance = d;
        }
        for (eng::Object* c : o->children()) walk(c);
    };
    for (eng::Object* r : w.roots()) walk(r);
    return best;
}

namespace {

// The box round everything drawn under `o`, in world space; false when it draws nothing.
bool drawnBounds(const eng::Object& o, eng::Vec3& min, eng::Vec3& max) {
    bool any = false;
    for (auto* r : o.getAllInChildren<eng::MeshRenderer>()) {
        if (!r->mesh) continue;
        const eng::Bounds& b = r->mesh->bounds();
        // Bits 0, 1 and 2 of k pick max over min on x, y and z, so k = 5 is (max.x, min.y, max.z).
        // All eight are needed because a rotated box can have its world extreme at any corner.
        for (int k = 0; k < 8; ++k) {
            eng::Vec3 corner{k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y, k & 4 ? b.max.z : b.min.z};
            eng::Vec3 p = r->transform().transformPoint(corner);
            // The first point overwrites whatever the caller passed in, so min and max need no
            // starting value but mean nothing when the result is false.
            min = any ? glm::min(min, p) : p;
            max = any ? glm::max(max, p) : p;
            any = true;
        }
    }
    return any;
}

// Only x and z are compared. Parts drawn from x = 100 to 120 under an origin at 0 stand apart,
// since 0 < 95, and the middle is x = 110 at the lowest drawn height. Use `middle` only after a
// true result: it is unset when nothing is drawn.
bool standsApart(const eng::Object& o, eng::Vec3& middle) {
    eng::Vec3 min, max, at = o.transform().position();
    if (!drawnBounds(o, min, max)) return false;
    constexpr float kSlack = 5;
    bool outside = at.x < min.x - kSlack || at.x > max.x + kSlack || at.z < min.z - kSlack || at.z > max.z + kSlack;
    middle = {(min.x + max.x) / 2, min.y, (min.z + max.z) / 2};
    return outside;
}

}  // namespace

eng::Vec3 placeOf(const eng::Object& o) {
    eng::Vec3 middle;
    return standsApart(o, middle) ? middle : o.transform().position();
}

float solidReach(const eng::Object& o) {
    constexpr float kMost = 5;
    eng::Vec3 middle;
    if (standsApart(o, middle)) return 0;
    float reach = 0;
    eng::Vec3 origin = o.transform().position();
    for (auto* box : o.getAllInChildren<eng::BoxCollider>()) {
        if (box->isTrigger() || !box->isActiveAndEnabled()) continue;
        eng::Vec3 centre = box->transform().position() + box->transform().rotation() * box->center();
        eng::Vec3 half = box->size() * 0.5f;
        eng::Vec3 off = centre - origin;
        // A box 2 by 4 metres centred 1 metre from the origin reaches 1 + 2 = 3.
        reach = std::max(reach, glm::length(eng::Vec3(off.x, 0, off.z)) + std::max(half.x, half.z));
    }
    return std::min(reach, kMost);
}

}  // namespace playtest
