// What the three roadside attack scenes share: the small steps their timelines are made of, the cheer when their
// villain falls, and their own removal. Each scene's controller sits on the scene's root, which also carries the
// marker that a mission start sweeps away.
//
// A villain that goes together with its whole scene (the scene's own removal, that sweep, a scene load) has not been
// brought down: the villain's hooks still call in as its object goes, and the scene then neither cheers nor reports.
#pragma once

#include <string_view>

#include "Engine/core/Time.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Animator;
}

class SoundManager;

class RoadsideScene : public eng::Component {
public:
    // Destroys the scene's root; run as a timed call some seconds after the villain's fall.
    void Disable();

protected:
    // A missing state machine skips its step, as a missing sound manager skips its line.
    static void play(const eng::Ref<eng::Animator>& who, std::string_view state);
    static void show(const eng::Ref<eng::Object>& what, bool on);
    static void say(void (SoundManager::*line)());
    // The state machine on the villain's own object, for the steps the scene plays there rather than on `villain`.
    static eng::Animator* onObjectOf(const eng::Ref<eng::Animator>& villain);

    // The cheer after the villain's fall: the first civilian's object goes, one civilian cheers, two clap, the
    // applause and voice lines play, and the scene goes `removal` later. Returns false, having done nothing, while
    // the scene itself is being removed.
    bool cheer(const eng::Ref<eng::Object>& c1Object, const eng::Ref<eng::Animator>& cheering,
               const eng::Ref<eng::Animator>& clap1, const eng::Ref<eng::Animator>& clap2, eng::Seconds removal);

private:
    bool sceneGoing() const;
};
