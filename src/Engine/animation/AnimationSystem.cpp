#include "Engine/animation/AnimationSystem.h"

#include <algorithm>

#include "Engine/animation/Animator.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/graphics/ParticleSystem.h"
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
    for (auto& a : animators)
        if (Animator* p = a.get(); p && p->isActiveAndEnabled()) p->advance(gameDelta);
}

}  // namespace eng
