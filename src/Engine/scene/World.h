// One run of the game: the loaded scenes and their objects, the clocks, the timed calls and sequences, the engine's
// systems and the device services. The host and the playtest advance it one frame at a time.
#pragma once

#include <array>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/core/App.h"
#include "Engine/core/Random.h"
#include "Engine/core/Settings.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/SceneCatalog.h"
#include "Engine/scene/System.h"

namespace eng {

// Asynchronous scene load: progress runs to 0.9 while loading, and the scene switches at the end of a frame.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool done = false;
    bool allowActivation = true;
};

class World {
public:
    World(Settings& settings, App& app, const SceneCatalog* catalog = nullptr, uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Settings& settings() { return settings_; }
    App& app() { return app_; }
    Random& random() { return random_; }
    const Time& time() const { return time_; }
    void setTimeScale(float s) {
        time_.scale = s < 0 ? 0 : s;
        ++timeScaleWrites_;
    }
    float timeScale() const { return time_.scale; }
    // Counts every setTimeScale, so that one who changed the scale can tell whether anybody wrote it since.
    uint64_t timeScaleWrites() const { return timeScaleWrites_; }

    // Objects.
    Object& create(std::string name, Object* parent = nullptr);
    // Builds a template: hooks run once the whole copy is built and placed.
    template <class F>
    Object& spawn(F&& build, Vec3 position, Quat rotation, Object* parent = nullptr);
    // Everything built inside runs its hooks only when the outermost build ends.
    class BuildScope {
    public:
        explicit BuildScope(World& w);
        ~BuildScope();

    private:
        World& w_;
    };
    void makePersistent(Object& o);
    const std::vector<Object*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // Finding.
    template <class T>
    T* findFirst() const;  // the first live one, on active objects only
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const;
    Object* findByName(std::string_view name) const;  // active objects only
    Object* findByTag(std::string_view tag) const;    // active objects only
    std::vector<Object*> findAllByTag(std::string_view tag) const;

    // Layers: names to numbers 0..31.
    int layer(std::string_view name);
    std::string_view layerName(int layer) const;
    uint32_t layerMask(std::initializer_list<std::string_view> names);

    // Scenes.
    const SceneCatalog* catalog() const { return catalog_; }
    // Loads at the end of this frame. Unknown names are logged and ignored.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    // Builds a scene now, replacing the loaded one (start-up and tests).
    void loadSceneNow(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }
    int sceneIndex() const { return sceneIndex_; }
    uint64_t sceneLoads() const { return sceneLoads_; }

    // Advances one frame of `realDelta` seconds (capped).
    void step(float realDelta);
    // The quit hooks, then everything destroyed. Safe to call more than once.
    void shutdown();

    // Systems.
    template <class T>
    T& system();
    template <class T>
    T* findSystem() const;

    // Runs `f`, logging and swallowing any exception as a failure of `who`.
    template <class F>
    void guarded(const Component& who, std::string_view hook, F&& f);
    template <class F>
    void guarded(std::string_view who, F&& f);
    uint64_t hookErrors() const { return hookErrors_; }

    // Engine-internal: delivered to every component of `o`, on or off.
    void sendTriggerEnter(Object& o, Collider& other);
    void sendTriggerExit(Object& o, Collider& other);
    void sendCollision(Object& o, const Collision& c);
    void sendPointerPress(Object& o);
    // Every component with an immediate-mode hook, on and active.
    void drawGui(Gui& gui);
    size_t pendingCalls() const { return gameCalls_.size() + realCalls_.size(); }
    size_t runningSequences() const { return sequences_.size(); }

private:
    friend class Object;
    friend class Component;

    // Counts the hooks on the stack: nothing may be freed under a running hook.
    struct HookScope {
        World& w;
        explicit HookScope(World& world) : w(world) { ++w.hooksRunning_; }
        ~HookScope() { --w.hooksRunning_; }
    };
    struct Call {
        double due;
        uint64_t order;
        Ref<Component> target;
        void (*thunk)(Component&, const void*);
        alignas(8) std::array<unsigned char, 16> method;
        double interval;
        bool real;
    };
    struct CallLater {
        bool operator()(const Call& a, const Call& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };
    using CallQueue = std::priority_queue<Call, std::vector<Call>, CallLater>;

    struct SequenceState {
        Sequence::Handle handle;
        Ref<Component> owner;
        uint64_t token = 0;  // bumped at every wait, so stale queue entries are skipped
        bool dead = false;
        bool running = false;
    };
    struct Wake {
        double at;
        uint64_t id;
        uint64_t token;
        bool operator>(const Wake& o) const { return at != o.at ? at > o.at : id > o.id; }
    };
    using WakeQueue = std::priority_queue<Wake, std::vector<Wake>, std::greater<Wake>>;

    // By index: a system's work may make another system, which joins the end of the list.
    template <class F>
    void eachSystem(std::string_view what, F&& f) {
        for (size_t i = 0; i < systems_.size(); ++i) guarded(what, [&] { f(*systems_[i].second); });
    }
    void addCall(Call c);
    void runCalls(CallQueue& q, double now);
    void startSequence(Component& owner, Sequence s);
    void resumeSequence(uint64_t id);
    void runSequences();
    void runWakes(WakeQueue& q, double now);
    void endSequencesOf(Component& c);
    void finishSequence(uint64_t id);

    void registerComponent(Component& c);
    void activate(Object& o);  // runs creation and enable hooks of a newly active subtree
    void componentBecameLive(Component& c);
    void componentBecameIdle(Component& c);
    void runStarts();
    void runHookList(std::vector<Component*>& list, void (Component::*hook)(), const char* name);
    void destroyPending();
    void destroyNow(Object& o);
    void destroyComponentNow(Component& c);
    void unlink(Object& o);
    void applySceneLoad();
    void replaceScene(const SceneEntry& e);
    void buildScene(const SceneEntry& e);
    void endBuild();

    Settings& settings_;
    App& app_;
    const SceneCatalog* catalog_;
    Random random_;
    Time time_;
    double physicsAccumulator_ = 0;

    std::unordered_map<const Object*, std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
    std::vector<Component*> frameList_, lateList_, fixedList_, guiList_;
    std::vector<Component*> startQueue_;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Component*> builtComponents_;
    std::vector<Object*> builtRoots_;
    int buildDepth_ = 0;

    CallQueue gameCalls_, realCalls_;
    uint64_t callOrder_ = 0;
    std::unordered_map<uint64_t, SequenceState> sequences_;
    WakeQueue gameWakes_, realWakes_;
    std::vector<std::pair<uint64_t, uint64_t>> frameWakes_;  // id, token
    uint64_t nextSequence_ = 1;

    std::array<std::string, 32> layers_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;

    std::string sceneName_;
    int sceneIndex_ = -1;
    int currentSceneId_ = 0;
    uint64_t sceneLoads_ = 0;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> asyncLoad_;
    int asyncFrames_ = 0;
    uint64_t hookErrors_ = 0;
    bool shutDown_ = false;
    bool inFrame_ = false;
    int hooksRunning_ = 0;
    uint64_t timeScaleWrites_ = 0;
};

}  // namespace eng

#include "Engine/scene/World.inl"
