// The kill panel's own show: the game's sounds fall silent while it comes in, its animation and the collection
// jingle play 2 s later, and it hides itself 5.5 s after each showing.
// Scene data: `Player` (the source of the jingle), `Soundmanager` (the source silenced meanwhile), `Collection`.
#pragma once

#include "Engine/audio/AudioClip.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

namespace eng {
class AudioSource;
}

class MonsterKillPanelDisable : public eng::Component {
public:
    eng::Ref<eng::AudioSource> Player;
    eng::Ref<eng::AudioSource> Soundmanager;
    eng::AudioClipPtr Collection;

    void onEnable() override;
    void onDisable() override;

private:
    eng::Sequence showing();
    bool silenced_ = false;  // the sound source is off on our account
};
