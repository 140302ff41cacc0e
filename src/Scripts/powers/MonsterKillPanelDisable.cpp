#include "Scripts/powers/MonsterKillPanelDisable.h"

#include <chrono>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Object.h"

using namespace std::chrono_literals;

void MonsterKillPanelDisable::onEnable() { run(showing()); }

// The showing ends with the panel, however it goes: the game's sounds must not stay off.
void MonsterKillPanelDisable::onDisable() {
    if (silenced_ && Soundmanager) Soundmanager->setEnabled(true);
    silenced_ = false;
}

eng::Sequence MonsterKillPanelDisable::showing() {
    Soundmanager->setEnabled(false);
    silenced_ = true;
    co_await 2s;
    eng::Ref<eng::Animator>(object().get<eng::Animator>())->play("MosnKill");
    Player->clip = Collection;
    Player->play();
    Soundmanager->setEnabled(true);
    silenced_ = false;
    co_await 3.5s;
    object().setActive(false);
}
