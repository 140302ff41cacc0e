/*
 * Queues touches and keys from the host and plays them back in order when the frame starts. A
 * press is hit-tested once, and the finger it creates stays bound to that target, or to the 3D
 * world, until it lifts. Moves and lifts look the finger up by id and ignore unknown ones. Keys go
 * to an on-screen control with that hotkey first, and otherwise direction keys steer the
 * joysticks.
 */
#include "Engine/ui/UISystem.h"

#include "Engine/ui/Joystick.h"

#include <algorithm>

#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Gui.h"
#include "Engine/ui/Widget.h"

namespace eng {

// metrics_ points into approximate_, so approximate_ must stay declared before it in the class:
// members are initialised in declaration order.
UISystem::UISystem(World& world)
    : world_(world), approximate_(std::make_unique<ApproximateMetrics>()), metrics_(approximate_.get()) {}

UISystem::~UISystem() = default;

void UISystem::setScreen(Vec2 pixels, float dpi) {
    screen_ = pixels;
    // A density of zero or less counts as the reference one, which makes dpiScale() 1.
    dpi_ = dpi > 0 ? dpi : Gui::kReferenceDpi;
}

float UISystem::dpiScale() const { return dpi_ / Gui::kReferenceDpi; }

void UISystem::setMetrics(const TextMetrics* m) { metrics_ = m ? m : approximate_.get(); }

void UISystem::pointerDown(int id, Vec2 px) { queue_.push_back({Event::Kind::Down, id, px}); }
void UISystem::pointerMove(int id, Vec2 px) { queue_.push_back({Event::Kind::Move, id, px}); }
void UISystem::pointerUp(int id, Vec2 px) { queue_.push_back({Event::Kind::Up, id, px}); }
void UISystem::key(std::string_view name, bool down) {
    queue_.push_back({Event::Kind::Key, 0, {}, std::string(name), down});
}

bool UISystem::tap(Button& b) {
    if (!inReach(b)) return false;
    Vec2 centre = Widget::screenRectOf(b.object()).center();
    // Tool fingers count down from -1000, so each tap has an id of its own. True means the tap was
    // queued, not that the click has run.
    int id = nextToolFinger_--;
    pointerDown(id, centre);
    pointerUp(id, centre);
    return true;
}

void UISystem::earlyFrame() {
    // Events that handlers queue now (a tool's tap from a handler) wait for the next frame.
    auto events = std::move(queue_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before handlers
    // can add to it.
    queue_.clear();
    for (const Event& e : events) {
        switch (e.kind) {
            case Event::Kind::Down:
                down(e.id, e.position);
                break;
            case Event::Kind::Move:
                move(e.id, e.position);
                break;
            case Event::Kind::Up:
                up(e.id, e.position);
                break;
            case Event::Kind::Key:
                keyEvent(e.key, e.down);
                break;
        }
    }
}

// Calls f on each control of the object under its own guard. A control that an earlier handler
// destroyed or disabled is skipped.
template <class F>
void UISystem::toControls(Object& o, const char* hook, F&& f) {
    // Handlers may add or destroy components, so the list is taken first and each one checked again.
    std::vector<Ref<Control>> controls;
    for (Control* c : o.getAll<Control>()) controls.emplace_back(c);
    for (auto& r : controls) {
        Control* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        world_.guarded(*c, hook, [&] { f(*c); });
    }
}

void UISystem::down(int id, Vec2 p) {
    if (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.id == id; }))
        up(id, p);  // the host lost a lift; end that touch first
    Finger f;
    f.id = id;
    f.last = {id, p, p, {0, 0}};
    // There are three outcomes: nothing hit sends the finger to the world, a hit with a control
    // above it targets that object, and a hit without one leaves the target null, so the touch is
    // swallowed.
    Object* hit = hitTest(p);
    f.world = hit == nullptr;
    f.target = Ref<Object>(hit ? controlAt(p) : nullptr);
    fingers_.push_back(f);
    if (f.world) {
        worldPointer.invoke(world_, "world pointer", WorldPointer{WorldPointer::Phase::Down, f.last});
    } else if (Object* o = f.target.get()) {
        PointerEvent ev = f.last;
        toControls(*o, "pointer-down hook", [&](Control& c) { c.pointerDown(ev); });
    }
}

void UISystem::move(int id, Vec2 p) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.id == id; });
    if (it == fingers_.end()) return;
    // The delta is taken before the position is overwritten: from (10, 10) to (14, 9) it is (4,
    // -1).
    it->last.delta = p - it->last.position;
    it->last.position = p;
    PointerEvent ev = it->last;
    Ref<Object> target = it->target;
    if (it->world) {
        worldPointer.invoke(world_, "world pointer", WorldPointer{WorldPointer::Phase::Move, ev});
    } else if (Object* o = target.get()) {
        // Drags go to the object that took the press, even after the finger has left its rect.
        toControls(*o, "pointer-drag hook", [&](Control& c) { c.pointerDrag(ev); });
    }
}

void UISystem::up(int id, Vec2 p) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.id == id; });
    if (it == fingers_.end()) return;
    Finger f = *it;
    // The finger is removed before any handler runs, so fingersDown() no longer counts it there;
    // the copy in f serves the rest.
    fingers_.erase(it);
    f.last.delta = p - f.last.position;
    f.last.position = p;
    if (f.world) {
        worldPointer.invoke(world_, "world pointer", WorldPointer{WorldPointer::Phase::Up, f.last});
    } else if (Object* o = f.target.get()) {
        // Worked out once before the hooks, so all controls of the object get the same answer even
        // if one of them changes the tree.
        bool inside = controlAt(p) == o;
        toControls(*o, "pointer-up hook", [&](Control& c) { c.pointerUp(f.last, inside); });
    }
}

namespace {
// Direction keys that steer a shown joystick when no on-screen control takes them.
struct Direction {
    std::string_view key;
    Vec2 axes;
};
// Axes have y up, unlike screen positions, where y runs down.
constexpr Direction kDirections[] = {
    {"W", {0, 1}},  {"Up", {0, 1}},    {"S", {0, -1}}, {"Down", {0, -1}},
    {"A", {-1, 0}}, {"Left", {-1, 0}}, {"D", {1, 0}},  {"Right", {1, 0}},
};
}  // namespace

// Sums the held directions: W with D gives (1, 1), A with D cancels out, and no keys gives (0, 0),
// which clears the earlier steering.
void UISystem::steerJoysticks() {
    Vec2 axes{0, 0};
    for (const Direction& d : kDirections)
        if (std::find(steering_.begin(), steering_.end(), d.key) != steering_.end()) axes += d.axes;
    for (Joystick* j : world_.findAll<Joystick>()) j->setKeyAxes(axes);
}

void UISystem::keyEvent(const std::string& name, bool down) {
    auto held = std::find_if(keys_.begin(), keys_.end(), [&](auto& k) { return k.name == name; });
    bool direction =
        std::any_of(std::begin(kDirections), std::end(kDirections), [&](auto& d) { return d.key == name; });
    if (down) {
        if (held != keys_.end()) return;  // the keyboard repeating
        Control* c = hotkeyTarget(name);
        if (!c && direction) {
            // Steering keys are not in keys_, so a repeating key gets this far and must not be
            // added twice.
            if (std::find(steering_.begin(), steering_.end(), name) == steering_.end()) steering_.push_back(name);
            steerJoysticks();
            return;
        }
        if (!c) return;
        keys_.push_back({name, Ref<Control>(c)});
        world_.guarded(*c, "hotkey hook", [&] { c->keyDown(); });
        return;
    }
    // There is no return here, since a key may be in both lists: pressed while steering, then
    // taken on a repeat by a control that had come into reach.
    if (direction && std::erase(steering_, name)) steerJoysticks();
    if (held == keys_.end()) return;
    // The reference is copied out because erasing the entry invalidates held.
    Ref<Control> r = held->control;
    keys_.erase(held);
    // Released even if it has left reach since, so a held pedal never sticks.
    if (Control* c = r.get()) world_.guarded(*c, "hotkey hook", [&] { c->keyUp(); });
}

}  // namespace eng
