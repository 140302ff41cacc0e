/*
 * Gives the roadside scenes null-tolerant steps for animation, visibility and sound, and builds
 * the closing cheer from them. The cheer first checks that the scene is not already being
 * destroyed, then queues Disable, which removes everything from the root down.
 */
#include "Scripts/powers/RoadsideScene.h"

#include "Engine/animation/Animator.h"
#include "Scripts/missions/SoundManager.h"

void RoadsideScene::Disable() { object().root().destroy(); }

void RoadsideScene::play(const eng::Ref<eng::Animator>& who, std::string_view state) {
    if (who) who->play(state);
}

void RoadsideScene::show(const eng::Ref<eng::Object>& what, bool on) {
    if (what) what->setActive(on);
}

void RoadsideScene::say(void (SoundManager::*line)()) {
    if (SoundManager* sm = SoundManager::instance->get()) (sm->*line)();
}

eng::Animator* RoadsideScene::onObjectOf(const eng::Ref<eng::Animator>& villain) {
    return villain ? villain->object().get<eng::Animator>() : nullptr;
}

bool RoadsideScene::cheer(const eng::Ref<eng::Object>& c1Object, const eng::Ref<eng::Animator>& cheering,
                          const eng::Ref<eng::Animator>& clap1, const eng::Ref<eng::Animator>& clap2,
                          eng::Seconds removal) {
    // Must come first: a scene on its way out would otherwise change its cast and queue another
    // removal.
    if (sceneGoing()) return false;
    show(c1Object, false);
    play(cheering, "Cheer");
    play(clap1, "ClapHands");
    play(clap2, "ClapHands");
    say(&SoundManager::ONVillian_Kill);
    after(removal, &RoadsideScene::Disable);
    return true;
}

// Destruction marks the whole subtree before any disable hook runs, so a villain's last call finds this set.
bool RoadsideScene::sceneGoing() const {
    // Climbs from the controller's own object to the top, so a mark on any ancestor counts as
    // well.
    for (const eng::Object* o = &object(); o; o = o->parent())
        if (o->destroying()) return true;
    return false;
}
