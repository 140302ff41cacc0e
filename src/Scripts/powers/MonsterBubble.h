// The sword-monster scene by the roadside: five civilians chat, a sword monster leaps in and cuts the first down,
// the fourth runs off. When the monster falls the others cheer and the scene goes 10 s later; this scene reports no
// fall to the walking offer. A monster taken away by a power ends the timeline at its next move.
// Scene data: every field.
#pragma once

#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"
#include "Scripts/powers/RoadsideScene.h"

class MonsterBubble : public RoadsideScene {
public:
    eng::Ref<eng::Animator> Villian;
    eng::Ref<eng::Animator> C1, C2, C3, C4, C5;
    eng::Ref<eng::Object> DummyVillian;
    eng::Ref<eng::Object> C4Object;
    eng::Ref<eng::Object> Detector;
    eng::Ref<eng::Object> C1Object;

    void start() override;
    // The villain has fallen; every call cheers again.
    void MainVillian_Death();

private:
    eng::Sequence attack();
};
