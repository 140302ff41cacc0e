#include "Scripts/missions/player.h"

#include "Engine/animation/Animator.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Engine/ui/UISystem.h"

void player::start() {
    anim = object().get<eng::Animator>();
    world().system<eng::UISystem>().worldPointer.add(*this, "player", [this](const eng::WorldPointer& p) {
        if (p.phase == eng::WorldPointer::Phase::Down) pointerDown();
    });
}

void player::keyDown(std::string_view key) {
    if (key == "1") anim->play("idle_ground");
}

// From its beginning even while it plays: a plain play would let a running attack go on.
void player::pointerDown() { anim->crossFade("attack1", 0); }
