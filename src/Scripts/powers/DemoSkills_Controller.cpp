// The showcase's screen: the power buttons, the play button or video offer they leave, and the unlock by video.
#include "Scripts/powers/DemoSkills_Controller.h"

#include <array>
#include <chrono>

#include "Ads/Managers/RewardedPath.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/core/Log.h"
#include "Engine/core/Settings.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Button.h"
#include "Scripts/missions/CameraShake.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;
using Power = DemoSkills_Controller::Power;

namespace {

// By `PowerNumber` from 1; each demo's buttons come back as its last step runs.
constexpr std::array<Power, 7> kPowers{{
    {1, &DemoSkills_Controller::Post_Laser, 3.4s},
    {2, &DemoSkills_Controller::Post_Cage, 5.7s},
    {3, &DemoSkills_Controller::Post_Fire, 4.3s},
    {4, &DemoSkills_Controller::Post_Bubble, 2.7s},
    {5, &DemoSkills_Controller::Post_Baloon, 6.7s},
    {6, &DemoSkills_Controller::Post_Electric, 8.7s},
    {7, &DemoSkills_Controller::Post_Dog, 5.5s},
}};
constexpr auto kHandCuffDemo = 4.7s;

constexpr const char* kEntered[] = {"Entered1", "Entered2", "Entered3", "Entered4", "Entered5", "Entered6", "Entered7"};

bool unlocked(const eng::Settings& s, int number) { return s.get(keys::PowerUnlock[size_t(number - 1)]) == 1; }

}  // namespace

void unlockShowcasePower(eng::Settings& settings, int number) {
    if (number >= 1 && number <= int(keys::PowerUnlock.size())) settings.set(keys::PowerUnlock[size_t(number - 1)], 1);
}

void DemoSkills_Controller::start() {
    CameraX->play("Idle");
    showPlay(true);
    CheckforWatch_Unlocks();
    playOn(*Player, "PlayerIdle");
    playOn(*DemoCharacter, "DemoIdle");
    DogDemo_Cut->setActive(false);
}

void DemoSkills_Controller::CheckforWatch_Unlocks() {
    eng::log::info("Entered in CheckforWatch_Unlocks");
    for (const Power& p : kPowers)
        if (unlocked(settings(), p.number)) {
            SkillLocks[size_t(p.number - 1)]->setActive(false);
            eng::log::info("{}", kEntered[p.number - 1]);
        }
    showPlay(true);
}

void DemoSkills_Controller::OnClick_Laser() { clickPower(kPowers[0]); }
void DemoSkills_Controller::OnClick_Cage() { clickPower(kPowers[1]); }
void DemoSkills_Controller::OnClick_Fire() { clickPower(kPowers[2]); }
void DemoSkills_Controller::OnClick_Bubble() { clickPower(kPowers[3]); }
void DemoSkills_Controller::OnClick_Baloon() { clickPower(kPowers[4]); }
void DemoSkills_Controller::OnClick_Electric() { clickPower(kPowers[5]); }
void DemoSkills_Controller::OnClick_Dog() { clickPower(kPowers[6]); }

void DemoSkills_Controller::clickPower(const Power& power) {
    settings().set(keys::CurrentPower, power.number);
    Skill_BTSDisable();
    run((this->*power.demo)());
    showPlay(unlocked(settings(), power.number));
    after(power.lockTime, &DemoSkills_Controller::Skill_BTSEnable);
}

// The handcuffs are free: no key written, none tested, and `CurrentPower` left as it was.
void DemoSkills_Controller::OnClick_HandCuff() {
    showPlay(true);
    Skill_BTSDisable();
    run(Post_HandCuff());
    after(kHandCuffDemo, &DemoSkills_Controller::Skill_BTSEnable);
}

void DemoSkills_Controller::Skill_BTSEnable() { setButtons(true); }
void DemoSkills_Controller::Skill_BTSDisable() { setButtons(false); }

void DemoSkills_Controller::setButtons(bool on) {
    for (size_t i = 0; i < SkillButtons.size(); ++i) SkillButtons[i]->interactable = on;
}

void DemoSkills_Controller::showPlay(bool play) {
    WatchVideo_Panel->setActive(!play);
    Play_BT->setActive(play);
}

void DemoSkills_Controller::WatchRewarded() {
    WatchVideo_Panel->setActive(false);
    Rewarded_P->setActive(true);
    after(1s, &DemoSkills_Controller::Rewarded_Call);
}

// A video closed early pays nothing and leaves both the play button and the offer hidden until the next click.
void DemoSkills_Controller::Rewarded_Call() {
    Rewarded_P->setActive(false);
    ShowRewardedVideo(world(), [self = eng::Ref(this), &store = settings()] {
        if (self)
            self->Reward_Unlock();
        else
            unlockShowcasePower(store, store.get(keys::CurrentPower));
    });
}

void DemoSkills_Controller::Reward_Unlock() {
    eng::log::info("Reward Call to Show Ads");
    unlockShowcasePower(settings(), settings().get(keys::CurrentPower));
    // The game scene's buttons follow at once when a visit is live; once it has ended its controller tests false.
    if (GameManager* gm = GameManager::instance->get()) gm->CheckforWatch_Unlocks();
    CheckforWatch_Unlocks();
}

void DemoSkills_Controller::CameraShake_Effect() { shake(4, 0.05f); }

// A shake is only a flourish: a stage without one plays its demos still.
void DemoSkills_Controller::shake(float duration, float magnitude) {
    if (CameraShake* s = CameraShake::Instance->get()) s->StartShake(duration, magnitude);
}

void DemoSkills_Controller::playOn(eng::Object& who, const char* state) {
    eng::Ref<eng::Animator>(who.getInChildren<eng::Animator>(true))->play(state);
}

void DemoSkills_Controller::sound(eng::Ref<eng::AudioSource>& source, const eng::AudioClipPtr& clip) {
    source->clip = clip;
    source->play();
}

void DemoSkills_Controller::spawnAt(const Template& t, eng::Object& place) {
    world().spawn(t, place.transform().position(), place.transform().rotation());
}
