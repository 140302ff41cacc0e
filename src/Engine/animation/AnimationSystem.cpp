#include "Engine/animation/AnimationSystem.h"

#include <algorithm>

#include "Engine/animation/Animator.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"

namespace eng {

AnimationSystem::AnimationSystem(World& w) : world_(w) {
    // Cut scenes switch objects on from inside this system's frame, while the world walks its list of systems.
    // Making the systems those objects reach for now keeps that list from growing under the walk.
    auto& graphics = w.system<GraphicsSystem>();
    graphics.list<ParticleSystem>();
    graphics.list<LineRenderer>();
    w.system<AudioSystem>();
}

void AnimationSystem::remove(Animator& a) { std::erase(animators_, &a); }

void AnimationSystem::remove(Timeline& t) { std::erase(timelines_, &t); }

void AnimationSystem::frame(float gameDelta, float) {
    // Events and signals may switch things off or on; walk copies and skip whatever left the lists meanwhile.
    std::vector<Ref<Timeline>> timelines(timelines_.begin(), timelines_.end());
    for (auto& t : timelines)
        if (Timeline* p = t.get(); p && p->isActiveAndEnabled()) p->advance(gameDelta);
    std::vector<Ref<Animator>> animators(animators_.begin(), animators_.end());
    const Camera* camera = world_.system<GraphicsSystem>().mainCamera();
    const Vec3 eye = camera ? camera->transform().position() : Vec3(0);
    ++frame_;
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* p = animators[i].get();
        if (!p || !p->isActiveAndEnabled()) continue;
        const int every = camera ? interval(glm::distance(p->transform().position(), eye)) : 1;
        // Spread by index, so that the far ones do not all catch up on the same frame.
        if (every > 1 && (frame_ + unsigned(i)) % unsigned(every) != 0) {
            p->owed_ += gameDelta;
            continue;
        }
        const float dt = p->owed_ + gameDelta;
        p->owed_ = 0;
        p->advance(dt);
    }
}

int AnimationSystem::interval(float metres) {
    constexpr struct {
        float beyond;
        int frames;
    } kSteps[] = {{200, 12}, {110, 6}, {60, 3}, {30, 2}};
    for (const auto& s : kSteps)
        if (metres > s.beyond) return s.frames;
    return 1;
}

}  // namespace eng
