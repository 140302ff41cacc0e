// The power showcase: the player tries each power on a demo character before playing. A power's button plays its
// scripted demo on the stage, with every power button dead until the demo is over, and offers either the play button
// (the power is unlocked, or free) or one rewarded video that unlocks it for good.
//
// `CurrentPower` is the power clicked last, so a reward that comes after another click unlocks that one. The reward
// holds a Ref to this controller: it still unlocks when the showcase has gone by the time the video pays.
// Scene data: every field; the buttons are bound to the click operations, `WatchRewarded` and what `Play_BT` does.
#pragma once

#include <functional>

#include "Engine/audio/AudioClip.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

namespace eng {
class Animator;
class AudioSource;
class Button;
class Settings;
class Transform;
class World;
}  // namespace eng

class DemoSkills_Controller : public eng::Component {
public:
    // Builds one copy of a template object; the copy is placed where it is spawned.
    using Template = std::function<eng::Object&(eng::World&)>;

    eng::Ref<eng::Object> WatchVideo_Panel;
    eng::Ref<eng::Object> Player;  // its animator plays the throws
    eng::Ref<eng::Object> DemoCharacter;
    eng::Ref<eng::Object> Electric_Charcter;  // stands in for the demo character while the shock acts
    eng::Ref<eng::Object> HandCuffCharacter;  // stands in for it while the cuffs act
    eng::Ref<eng::Object> FireEffect;
    eng::Ref<eng::Object> ElectricEffect;
    eng::Ref<eng::Object> LaserEffect;
    eng::Ref<eng::Object> LaserEffect2;
    Template SkullSkeleton, LaserSkeleton;   // the burnt target
    Template BubbleFab, CageFab, BaloonFab;  // the caught target
    eng::Ref<eng::Object> ElectricStick;
    eng::Ref<eng::AudioSource> EffectCarrier;
    eng::Ref<eng::AudioSource> EffectCarrierSecond;
    eng::AudioClipPtr BodyFall, ElectricShock, Sigh, Bubble_BT, LetMeOut, CageBT, OhCrap, HandCuffBT, DontArrest;
    eng::Ref<eng::Object> ECharacterPos;  // the rest pose of `Electric_Charcter`
    eng::Ref<eng::Object> ThrowPosition;
    eng::Ref<eng::Object> LCharactrPos;  // where the caught or burnt target appears
    eng::Ref<eng::Object> BaloonInsPos;
    Template ElectricThrowEffect, BubbleThrowEffect, CagethrowEffect, BaloonThrowEffect, HandCuffThrowEffect;
    eng::RefList<eng::Object> SkillLocks;  // entry n - 1 belongs to power n, 1..7
    eng::RefList<eng::Button> SkillButtons;
    eng::Ref<eng::Object> Play_BT;
    eng::Ref<eng::Animator> CameraX;
    eng::Ref<eng::Object> DogDemo_Cut;
    eng::Ref<eng::Object> Rewarded_P;  // shown while the video is fetched

    void start() override;

    void OnClick_Laser();
    void OnClick_Cage();
    void OnClick_Fire();
    void OnClick_Bubble();
    void OnClick_Baloon();
    void OnClick_Electric();
    void OnClick_Dog();
    void OnClick_HandCuff();

    void WatchRewarded();
    void Rewarded_Call();
    void Reward_Unlock();

    void Skill_BTSEnable();
    void Skill_BTSDisable();
    void CameraShake_Effect();
    void CheckforWatch_Unlocks();

    eng::Sequence Post_Laser();
    eng::Sequence Post_Cage();
    eng::Sequence Post_Fire();
    eng::Sequence Post_Bubble();
    eng::Sequence Post_Baloon();
    eng::Sequence Post_Electric();
    eng::Sequence Post_Dog();
    eng::Sequence Post_HandCuff();

    // One row of the showcase's powers; the handcuffs have none, being free.
    struct Power {
        int number;  // the `PowerNumber`, 1..7
        eng::Sequence (DemoSkills_Controller::*demo)();
        eng::Seconds lockTime;  // the demo's length
    };

private:
    void clickPower(const Power& power);
    void showPlay(bool play);
    void setButtons(bool on);
    void playOn(eng::Object& who, const char* state);
    void sound(eng::Ref<eng::AudioSource>& source, const eng::AudioClipPtr& clip);
    void shake(float duration, float magnitude);
    void spawnAt(const Template& t, eng::Object& place);
};

// Sets the unlock key of power `number` (1..7); any other number sets nothing.
void unlockShowcasePower(eng::Settings& settings, int number);
