/*
 * Runs a game world: it owns the objects, calls component hooks, wakes timed calls and sequences,
 * and swaps scenes. A step advances the clocks, runs the start, fixed, frame and late hooks with
 * the systems in between, and leaves queued destruction and scene changes until after them. One
 * map owns the objects, while the roots, child lists and hook lists hold raw pointers that must be
 * cleared before an object is freed. Hooks can create, disable or destroy things, so many loops go
 * by index or through Ref and test state again after a call.
 */
#include "Engine/scene/World.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/core/PerRun.h"

namespace eng {

World::World(Settings& settings, App& app, const SceneCatalog* catalog, uint64_t seed)
    : settings_(settings), app_(app), catalog_(catalog), random_(seed) {
    resetPerRunState();
    constexpr std::string_view builtIn[] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    for (size_t i = 0; i < std::size(builtIn); ++i) layers_[i] = builtIn[i];
}

World::~World() { shutdown(); }

// ---- objects ----

Object& World::create(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(name));
    Object& o = *owned;
    // The map takes ownership; roots_ and children_ only point at the object.
    objects_.emplace(&o, std::move(owned));
    o.scene_ = currentSceneId_;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        // A child made under an inactive parent starts inactive, so its components are not woken
        // until activate runs.
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(&o);
    }
    if (buildDepth_ > 0 && !parent) builtRoots_.push_back(&o);
    return o;
}

// Scopes nest: only the outermost one closing runs the delayed hooks, so a build inside another
// waits for the whole.
World::BuildScope::BuildScope(World& w) : w_(w) { ++w_.buildDepth_; }
World::BuildScope::~BuildScope() {
    if (--w_.buildDepth_ == 0) w_.endBuild();
}

void World::endBuild() {
    // Hooks run only now that the whole build is wired, in creation order.
    auto built = std::move(builtComponents_);
    builtComponents_.clear();
    builtRoots_.clear();
    // Held as Refs because a creation hook may destroy a component further down the list.
    std::vector<Ref<Component>> refs(built.begin(), built.end());
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c || c->destroying_) continue;
        Object& o = *c->object_;
        // Left unawoken; activate calls the creation hook later.
        if (!o.activeInHierarchy_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            guarded(*c, "creation hook", [&] { c->awake(); });
        }
        // Everything is tested again, since awake may have destroyed, disabled or already enabled
        // the component.
        if (r && c->enabled_ && o.activeInHierarchy_ && !c->live_) componentBecameLive(*c);
    }
}

void World::registerComponent(Component& c) {
    if (c.hasFrame_) frameList_.push_back(&c);
    if (c.hasLateFrame_) lateList_.push_back(&c);
    if (c.hasFixed_) fixedList_.push_back(&c);
    if (c.hasGui_) guiList_.push_back(&c);
    // During a build the component is only noted, and endBuild wakes it once its siblings and
    // children exist.
    if (buildDepth_ > 0) {
        builtComponents_.push_back(&c);
        return;
    }
    if (c.object_->activeInHierarchy_) {
        c.awoken_ = true;
        // awake may destroy the component, so r is tested before c is touched again.
        Ref<Component> r(&c);
        guarded(c, "creation hook", [&] { c.awake(); });
        if (r && c.enabled_ && c.object_->activeInHierarchy_ && !c.live_) componentBecameLive(c);
    }
}

// Wakes and enables the components of an object that has become active. It goes by index because a
// hook may add components, and stops if a hook turns the object off again.
void World::activate(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        if (!o.activeInHierarchy_) return;
        Component& c = *o.components_[i];
        if (c.destroying_) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            guarded(c, "creation hook", [&] { c.awake(); });
        }
        if (c.enabled_ && o.activeInHierarchy_ && !c.live_) componentBecameLive(c);
    }
}

void World::componentBecameLive(Component& c) {
    // Set before the hook, so a nested call that tests live_ does not enable the component twice.
    c.live_ = true;
    guarded(c, "enable hook", [&] { c.onEnable(); });
    // The start hook is queued rather than called, and runs in runStarts. The two flags keep a
    // component that is switched off and on from being queued twice or started again.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
}

void World::componentBecameIdle(Component& c) {
    // Disable hooks pair with enable hooks: a component that never became live gets neither.
    if (!c.live_) return;
    c.live_ = false;
    guarded(c, "disable hook", [&] { c.onDisable(); });
}

// Marks the root, because replaceScene looks only at the scene of roots; the whole tree is kept
// with it.
void World::makePersistent(Object& o) { o.root().scene_ = -1; }

// ---- finding ----

Object* World::findByName(std::string_view name) const {
    for (Object* r : roots_) {
        if (!r->activeInHierarchy_) continue;
        if (r->name == name) return r;
        std::vector<const Object*> stack{r};
        while (!stack.empty()) {
            const Object* o = stack.back();
            stack.pop_back();
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
                // Not pushing an inactive object hides everything below it as well.
                if (!(*it)->activeInHierarchy_) continue;
                if ((*it)->name == name) return *it;
                stack.push_back(*it);
            }
        }
    }
    return nullptr;
}

std::vector<Object*> World::findAllByTag(std::string_view tag) const {
    std::vector<Object*> out;
    // Pushed in reverse so that popping gives list order, each parent before its children: root A
    // with children B and C is visited as A, B, C.
    std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy_) continue;
        if (o->tag == tag) out.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

Object* World::findByTag(std::string_view tag) const {
    auto all = findAllByTag(tag);
    return all.empty() ? nullptr : all.front();
}

// ---- layers ----

int World::layer(std::string_view name) {
    for (int i = 0; i < 32; ++i)
        if (layers_[i] == name) return i;
    for (int i = 8; i < 32; ++i)
        if (layers_[i].empty()) {
            layers_[i] = name;
            return i;
        }
    log::error("no room for layer \"{}\"", name);
    return 0;
}

std::string_view World::layerName(int l) const { return l >= 0 && l < 32 ? std::string_view(layers_[l]) : ""; }

// One bit for each layer: "Water" is 4 and "UI" is 5, so together they give 16 + 32 = 48. An
// unknown name gets a layer here too.
uint32_t World::layerMask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    for (auto n : names) m |= 1u << layer(n);
    return m;
}

// ---- timed calls ----

void World::addCall(Call c) {
    // The rising order lets runCalls tell calls added during its loop from older ones.
    c.order = callOrder_++;
    (c.real ? realCalls_ : gameCalls_).push(c);
}

void World::runCalls(CallQueue& q, double now) {
    // Calls added from now on have this order or higher and end the loop on reaching the top, so a
    // call that schedules itself with no delay cannot run forever.
    const uint64_t firstNew = callOrder_;
    while (!q.empty() && q.top().due <= now && q.top().order < firstNew) {
        Call c = q.top();
        // Popped before it runs, since the call may add others to the same queue.
        q.pop();
        Component* target = c.target.get();
        if (!target || target->destroying_) continue;  // a call dies with its component
        guarded(*target, "timed call", [&] { c.thunk(*target, c.method.data()); });
        if (c.interval >= 0 && c.target && !c.target->destroying_) {
            // Counts from the old due time, not from now, so repeats do not drift: due 2.0 with
            // interval 0.5 becomes 2.5 even if it ran at 2.1. The floor of 1 ms keeps an interval
            // of 0 moving; a negative interval means the call runs once.
            c.due += std::max(c.interval, 1e-3);
            addCall(c);
        }
    }
}

// ---- sequences ----

void World::startSequence(Component& owner, Sequence s) {
    if (!s) return;
    uint64_t id = nextSequence_++;
    SequenceState st;
    st.handle = s.release();
    st.owner = Ref<Component>(&owner);
    sequences_.emplace(id, st);
    ++owner.sequences_;
    resumeSequence(id);
}

void World::resumeSequence(uint64_t id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    SequenceState& st = it->second;
    Component* owner = st.owner.get();
    if (!owner || st.dead) {
        finishSequence(id);
        return;
    }
    // While this is set, finishSequence only marks the entry dead. Otherwise a sequence that
    // destroys its own component would free the frame it is running in.
    st.running = true;
    Sequence::Handle h = st.handle;
    try {
        h.resume();
    } catch (...) {
        h.promise().error = std::current_exception();
    }
    it = sequences_.find(id);  // the map may have changed while the sequence ran
    SequenceState& after = it->second;
    after.running = false;
    if (h.promise().error) {
        auto error = std::exchange(h.promise().error, nullptr);
        Component* o = after.owner.get();
        if (o)
            guarded(*o, "sequence", [&] { std::rethrow_exception(error); });
        else
            guarded("sequence", [&] { std::rethrow_exception(error); });
        finishSequence(id);
        return;
    }
    // Ended by itself, ended by finishSequence while it ran, or left without an owner: in each
    // case there is nothing to wake later.
    if (h.done() || after.dead || !after.owner) {
        finishSequence(id);
        return;
    }
    const Wait& w = h.promise().wait;
    // A wake counts only while its token matches the entry's, so one left from an earlier wait is
    // ignored.
    uint64_t token = ++after.token;
    switch (w.kind) {
        case Wait::Kind::Game:
            // Due times are absolute and start from this frame's clock: waiting 1.5 seconds at
            // game time 10 is due at 11.5.
            gameWakes_.push({time_.game + w.seconds, id, token});
            break;
        case Wait::Kind::Real:
            realWakes_.push({time_.real + w.seconds, id, token});
            break;
        case Wait::Kind::Frame:
        case Wait::Kind::Until:
            frameWakes_.emplace_back(id, token);
            break;
    }
}

void World::finishSequence(uint64_t id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    if (it->second.running) {
        it->second.dead = true;  // ends when it next suspends
        return;
    }
    Sequence::Handle h = it->second.handle;
    if (Component* o = it->second.owner.get()) --o->sequences_;
    // The entry goes before the frame is destroyed, because destructors of the sequence's locals
    // run in destroy and may reach this map.
    sequences_.erase(it);
    h.destroy();
}

void World::endSequencesOf(Component& c) {
    if (c.sequences_ == 0) return;
    // Ids are collected first because finishSequence erases from the map being walked. Sorting
    // ends the sequences in the order they were started.
    std::vector<uint64_t> ids;
    for (auto& [id, st] : sequences_)
        if (st.owner.get() == &c) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (uint64_t id : ids) finishSequence(id);
}

void World::runWakes(WakeQueue& q, double now) {
    const uint64_t firstNew = nextSequence_;
    // Due wakes are all taken out before any sequence resumes, so one that waits zero seconds
    // again is left for a later call instead of looping here.
    std::vector<Wake> due;
    while (!q.empty() && q.top().at <= now) {
        due.push_back(q.top());
        q.pop();
    }
    for (const Wake& w : due) {
        auto it = sequences_.find(w.id);
        if (it == sequences_.end() || it->second.token != w.token || w.id >= firstNew) continue;
        resumeSequence(w.id);
    }
}

void World::runSequences() {
    // The list is taken whole, so waits added while it is walked go to the next run.
    auto frames = std::move(frameWakes_);
    frameWakes_.clear();
    for (auto [id, token] : frames) {
        auto it = sequences_.find(id);
        if (it == sequences_.end() || it->second.token != token) continue;
        auto& p = it->second.handle.promise();
        if (p.wait.kind == Wait::Kind::Until) {
            bool ready = false;
            Component* o = it->second.owner.get();
            if (!o) {
                finishSequence(id);
                continue;
            }
            guarded(*o, "sequence condition", [&] { ready = p.wait.condition(); });
            if (!ready) {
                // Queued again with the same token, since the sequence was not resumed and its
                // wait still stands.
                frameWakes_.emplace_back(id, token);
                continue;
            }
        }
        resumeSequence(id);
    }
    runWakes(gameWakes_, time_.game);
    runWakes(realWakes_, time_.real);
}

// ---- the frame ----

void World::runStarts() {
    // The size is read on every pass, so components that go live inside a start hook are started
    // in this same run.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Ref<Component> r(startQueue_[i]);
        Component* c = startQueue_[i];
        // Cleared even when the start is skipped below, so a component that is off now can be
        // queued again when it next goes live.
        c->startQueued_ = false;
        if (c->started_ || !c->live_ || c->destroying_) continue;
        c->started_ = true;
        guarded(*c, "start hook", [&] { c->start(); });
        (void)r;
    }
    startQueue_.clear();
}

void World::runHookList(std::vector<Component*>& list, void (Component::*hook)(), const char* name) {
    // The length is fixed first, so components added by a hook wait for the next pass.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->live_ || !c->started_) continue;
        try {
            (c->*hook)();
        } catch (...) {
            // Rethrows the current exception inside guarded, so a failing hook is handled as in
            // the other calls while a normal one runs without that wrapper.
            guarded(*c, name, [] { throw; });
        }
    }
}

void World::step(float realDelta) {
    if (shutDown_ || app_.inBackground()) return;
    inFrame_ = true;
    // A negative delta becomes 0, and a long stall counts as at most kMaxFrame.
    float dt = std::clamp(realDelta, 0.0f, Time::kMaxFrame);
    time_.realDelta = dt;
    time_.real += dt;
    // With scale 0 the game clock and the physics accumulator stand still, while the real clock
    // goes on.
    time_.delta = dt * time_.scale;
    time_.game += time_.delta;
    ++time_.frame;

    eachSystem("input", [](System& s) { s.earlyFrame(); });
    runStarts();

    physicsAccumulator_ += time_.delta;
    int steps = 0;
    // Spends the saved game time in fixed steps: with a fixedDelta of 0.02, 0.05 saved gives two
    // steps and leaves 0.01. At most 8 run in a frame.
    while (physicsAccumulator_ >= time_.fixedDelta && steps < 8) {
        physicsAccumulator_ -= time_.fixedDelta;
        ++steps;
        runHookList(fixedList_, &Component::fixedUpdate, "fixed hook");
        eachSystem("physics", [&](System& s) { s.fixedStep(time_.fixedDelta); });
    }
    // At the cap the remaining time is dropped, so a slow frame does not leave ever more steps for
    // the next ones.
    if (steps == 8) physicsAccumulator_ = 0;
    // How far the saved time reaches into the next step: 0.01 left of 0.02 gives 0.5.
    time_.interpolation = float(physicsAccumulator_ / time_.fixedDelta);

    runHookList(frameList_, &Component::update, "frame hook");
    runCalls(gameCalls_, time_.game);
    runCalls(realCalls_, time_.real);
    runSequences();
    eachSystem("animation", [&](System& s) { s.frame(time_.delta, time_.realDelta); });
    runHookList(lateList_, &Component::lateUpdate, "late hook");
    eachSystem("late systems", [](System& s) { s.lateFrame(); });

    // Destruction comes first, so objects queued this frame are gone before a new scene is built.
    // inFrame_ is still set, so a loadSceneNow from a hook in here is put off until the next step.
    destroyPending();
    applySceneLoad();
    settings_.tick(time_.real);
    inFrame_ = false;
}

void World::drawGui(Gui& gui) {
    const size_t n = guiList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = guiList_[i];
        if (!c || !c->live_ || !c->started_) continue;
        guarded(*c, "gui hook", [&] { c->onGui(gui); });
    }
}

// ---- events from physics and input ----

template <class F>
static void toEach(World& w, Object& o, const char* hook, F&& f) {
    // A hook may destroy the object or add components, so the loop tests the Ref before each
    // index.
    Ref<Object> keep(&o);
    for (size_t i = 0; keep && i < o.components().size(); ++i) {
        Component& c = *o.components()[i];
        if (c.destroying()) continue;
        w.guarded(c, hook, [&] { f(c); });
    }
}

// Trigger events reach disabled components too, unlike collisions and presses, which test
// isActiveAndEnabled.
void World::sendTriggerEnter(Object& o, Collider& other) {
    toEach(*this, o, "trigger-enter hook", [&](Component& c) { c.onTriggerEnter(other); });
}
void World::sendTriggerExit(Object& o, Collider& other) {
    toEach(*this, o, "trigger-exit hook", [&](Component& c) { c.onTriggerExit(other); });
}
void World::sendCollision(Object& o, const Collision& col) {
    toEach(*this, o, "collision hook", [&](Component& c) {
        if (c.isActiveAndEnabled()) c.onCollisionEnter(col);
    });
}
void World::sendPointerPress(Object& o) {
    toEach(*this, o, "press hook", [&](Component& c) {
        if (c.isActiveAndEnabled()) c.onPointerPress();
    });
}

// ---- destruction ----

void World::destroyPending() {
    // Destroy hooks can queue more destruction, so this repeats until both lists are empty. After
    // 16 rounds the rest waits for the next call, which stops hooks that keep queueing from
    // hanging the frame.
    for (int rounds = 0; rounds < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++rounds) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) destroyComponentNow(*c);
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& r : objs)
            if (Object* o = r.get()) destroyNow(*o);
    }
}

static void subtree(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (Object* c : o.children()) subtree(*c, out);
}

// Destroys a whole subtree at once. The order matters: end sequences and disable everything, run
// the destroy hooks, clear the raw pointers, then free the objects.
void World::destroyNow(Object& root) {
    std::vector<Object*> all;
    subtree(root, all);
    std::vector<Ref<Component>> comps;
    for (Object* o : all) {
        o->destroying_ = true;
        for (auto& c : o->components_) comps.emplace_back(c.get());
    }
    // A full pass of its own, so that no destroy hook runs while another component of the tree is
    // still live.
    for (auto& r : comps)
        if (Component* c = r.get()) {
            endSequencesOf(*c);
            componentBecameIdle(*c);
        }
    for (auto& r : comps)
        if (Component* c = r.get()) {
            c->destroying_ = true;
            if (c->awoken_) guarded(*c, "destroy hook", [&] { c->onDestroy(); });
            // Again, because the destroy hook may have started a sequence.
            endSequencesOf(*c);
        }
    // A destroy hook may have created children under a dying object; they go too.
    all.clear();
    if (Ref<Object>(&root)) subtree(root, all);
    unlink(root);
    // Nulls mark the places and are erased in a single sweep at the end, instead of shifting five
    // lists for each component.
    for (Object* o : all)
        for (auto& c : o->components_) {
            for (auto* list : {&frameList_, &lateList_, &fixedList_, &guiList_, &startQueue_})
                std::replace(list->begin(), list->end(), c.get(), static_cast<Component*>(nullptr));
        }
    // subtree lists parents before children, so going backwards frees children first.
    for (auto it = all.rbegin(); it != all.rend(); ++it) objects_.erase(*it);
    for (auto* list : {&frameList_, &lateList_, &fixedList_, &guiList_, &startQueue_}) std::erase(*list, nullptr);
}

void World::destroyComponentNow(Component& c) {
    Object& o = *c.object_;
    endSequencesOf(c);
    componentBecameIdle(c);
    c.destroying_ = true;
    if (c.awoken_) guarded(c, "destroy hook", [&] { c.onDestroy(); });
    endSequencesOf(c);
    for (auto* list : {&frameList_, &lateList_, &fixedList_, &guiList_, &startQueue_}) std::erase(*list, &c);
    // Erasing the owning pointer frees the component, so c must not be used after this line.
    std::erase_if(o.components_, [&](auto& p) { return p.get() == &c; });
}

void World::unlink(Object& o) {
    if (o.parent_)
        std::erase(o.parent_->children_, &o);
    else
        std::erase(roots_, &o);
    o.parent_ = nullptr;
}

// ---- scenes ----

void World::loadScene(std::string_view name) {
    if (!catalog_ || !catalog_->find(name)) {
        log::error("no scene named \"{}\"", name);
        return;
    }
    // Only noted here; applySceneLoad makes the switch at the end of a step, and a later request
    // replaces this one.
    pendingScene_ = name;
}

void World::loadScene(int buildIndex) {
    const SceneEntry* e = catalog_ ? catalog_->find(buildIndex) : nullptr;
    if (!e) {
        log::error("no scene with build index {}", buildIndex);
        return;
    }
    pendingScene_ = e->name;
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    if (!catalog_ || !catalog_->find(name)) {
        log::error("no scene named \"{}\"", name);
        // Reported as done, so code polling the load does not wait forever for a scene that does
        // not exist.
        load->done = true;
        return load;
    }
    // Takes the place of an async load still in progress and starts the count again.
    asyncLoad_ = load;
    asyncFrames_ = 0;
    return load;
}

void World::applySceneLoad() {
    // Waits its turn while a direct load is pending. Progress grows with each counted frame, so
    // the sixth gives 0.9 * 6 / 12 = 0.45. Once activation is allowed, the switch happens further
    // down in this same call.
    if (asyncLoad_ && pendingScene_.empty()) {
        // Loading takes a few frames; progress stops at 0.9 until activation is allowed.
        asyncLoad_->progress = std::min(0.9f, 0.9f * float(++asyncFrames_) / 12.0f);
        if (asyncLoad_->progress >= 0.9f && asyncLoad_->allowActivation) {
            pendingScene_ = asyncLoad_->name;
            asyncLoad_->progress = 1;
            asyncLoad_->done = true;
            asyncLoad_.reset();
        }
    }
    if (pendingScene_.empty()) return;
    // Emptied before the switch, so a hook of the new scene can ask for another one without losing
    // the request.
    std::string name = std::exchange(pendingScene_, {});
    if (const SceneEntry* e = catalog_->find(name)) replaceScene(*e);
}

void World::loadSceneNow(std::string_view name) {
    const SceneEntry* e = catalog_ ? catalog_->find(name) : nullptr;
    if (!e) {
        log::error("no scene named \"{}\"", name);
        return;
    }
    if (inFrame_ || hooksRunning_ > 0) {
        // A hook of the old scene may be on the stack: switch at the end of the frame.
        pendingScene_ = name;
        return;
    }
    replaceScene(*e);
}

void World::replaceScene(const SceneEntry& e) {
    // Building a scene is a long frame, and nothing reaches the disk during it: what changed before goes there now.
    if (settings_.dirty()) settings_.save();
    eachSystem("scene load", [](System& s) { s.beforeSceneLoad(); });
    // Roots marked by makePersistent have scene -1 and stay. The others are copied out first
    // because destroyNow removes each from roots_.
    std::vector<Ref<Object>> old;
    for (Object* r : roots_)
        if (r->scene_ >= 0) old.emplace_back(r);
    for (auto& r : old)
        if (Object* o = r.get()) destroyNow(*o);
    // Clears what the destroy hooks queued, before the new scene exists.
    destroyPending();
    buildScene(e);
}

void World::buildScene(const SceneEntry& e) {
    // Raised before building, so create stamps the new objects with this scene's id.
    ++currentSceneId_;
    ++sceneLoads_;
    sceneName_ = e.name;
    sceneIndex_ = e.buildIndex;
    log::info("scene \"{}\"", e.name);
    // Closes when this function returns, and so runs the creation hooks even if the build function
    // failed partway.
    BuildScope scope(*this);
    guarded(std::string("building scene ") + e.name, [&] { e.build(*this); });
}

void World::shutdown() {
    // The destructor calls this too, so a second call must do nothing.
    if (shutDown_) return;
    // The quit hooks, then everything goes, persistent objects included.
    std::vector<Ref<Component>> all;
    for (Object* r : roots_) {
        std::vector<Object*> sub;
        subtree(*r, sub);
        for (Object* o : sub)
            for (auto& c : o->components_) all.emplace_back(c.get());
    }
    // All quit hooks run before the first object is destroyed, so each can still reach the others.
    for (auto& r : all)
        if (Component* c = r.get(); c && c->awoken_) guarded(*c, "quit hook", [&] { c->onQuit(); });
    shutDown_ = true;
    // A copy, because destroyNow erases from roots_.
    auto roots = roots_;
    for (Object* r : roots)
        if (Ref<Object>(r)) destroyNow(*r);
    destroyPending();
    for (auto& [id, st] : sequences_) st.handle.destroy();
    sequences_.clear();
    // Systems go after the objects, whose disable and destroy hooks may still use them; settings
    // are saved last to include what those hooks changed.
    systems_.clear();
    settings_.save();
}

}  // namespace eng
