// The HUD's power buttons and the unlock of a power by a rewarded video. Each of the six powers with a button has a
// place, a locked and an unlocked form, twice over when the remote switch asks for the remote set; the scene start
// sets them from the saved counter flags and unlock keys, and a granted reward again.
#include <array>
#include <chrono>

#include "Ads/Managers/RewardedPath.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/SoundManager.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

// The unlocked form of each power with a button, entry power number - 1.
constexpr std::array<void (GameManager::*)(), 6> kUnlockedForms{
    &GameManager::Unlock_Laser,  &GameManager::Unlock_Cage,   &GameManager::Unlock_Fire,
    &GameManager::Unlock_Bubble, &GameManager::Unlock_Baloon, &GameManager::Unlock_Electric};
static_assert(kUnlockedForms.size() == keys::UnlockCounter.size());

// The overlay shows this long before the video is asked for, and as long again after.
constexpr auto kOverlayLead = 1s;

// A scene whose HUD holds no power buttons of a kind has nothing to change; a list it does hold has all six.
void setEntry(const eng::RefList<eng::Object>& buttons, size_t i, bool on) {
    if (!buttons.empty()) buttons[i]->setActive(on);
}

}  // namespace

// Runs before CheckforWatch_Unlocks at every start, so a power both counted and unlocked ends unlocked.
void GameManager::CheckforCounter_Unlocks() {
    for (size_t i = 0; i < keys::UnlockCounter.size(); ++i)
        if (settings().get(keys::UnlockCounter[i]) == 1) setPowerButtons(int(i) + 1, false);
}

// The dog's key is left out: it has no button in this scene.
void GameManager::CheckforWatch_Unlocks() {
    for (size_t i = 0; i < kUnlockedForms.size(); ++i)
        if (settings().get(keys::PowerUnlock[i]) == 1) (this->*kUnlockedForms[i])();
}

void GameManager::Unlock_Laser() { setPowerButtons(1, true); }
void GameManager::Unlock_Cage() { setPowerButtons(2, true); }
void GameManager::Unlock_Fire() { setPowerButtons(3, true); }
void GameManager::Unlock_Bubble() { setPowerButtons(4, true); }
void GameManager::Unlock_Baloon() { setPowerButtons(5, true); }
void GameManager::Unlock_Electric() { setPowerButtons(6, true); }
// The dog is unlocked in the showcase only; this scene has nothing to show for it.
void GameManager::Unlock_Dog() {}

void GameManager::setPowerButtons(int power, bool unlocked) {
    const size_t i = size_t(power - 1);
    if (keys::isTrue(settings(), keys::powerByRemote)) {
        setEntry(LockedPower_BT_Remote, i, !unlocked);
        setEntry(UnlockedPower_BT_Remote, i, unlocked);
    }
    setEntry(UnlockedPower_BT, i, unlocked);
    setEntry(LockedPower_BT, i, !unlocked);
    setEntry(placePowerBT, i, false);
}

// The locked form shows from the next scene start, not now.
void GameManager::OnClick_CounterWatch(int PowerNumber) {
    keys::setNumbered(settings(), keys::UnlockCounter, PowerNumber, 1);
}

void GameManager::OpenVideoPanel(int PowerNumber) {
    settings().set(keys::CurrentPower, PowerNumber);
    AD_Panel->setActive(true);
    after(kOverlayLead, &GameManager::Rewarded_Call);
}

void GameManager::OpenVideoPanelRemote(int PowerNumber) { fightButtonsRemote = PowerNumber; }

// Before any remote button this run, this asks a video for power 0, which unlocks nothing.
void GameManager::Claim() { OpenVideoPanel(fightButtonsRemote); }

// The overlay hides on its own clock, whatever the video does.
void GameManager::Rewarded_Call() {
    after(kOverlayLead, &GameManager::Late_Watch);
    watchForUnlock();
}

void GameManager::Late_Watch() { AD_Panel->setActive(false); }

// Asks for the power stored last; it does not choose one.
void GameManager::WatchVideo_SkillBT() {
    WatchVideo_Panel->setActive(false);
    if (SoundManager* sound = SoundManager::instance->get()) sound->StopAudioSource();
    watchForUnlock();
}

// The video may pay after this visit has ended: the reward holds the store, never this controller.
void GameManager::watchForUnlock() {
    ShowRewardedVideo(world(), [&store = settings()] { unlockCurrentPower(store); });
}

void GameManager::Reward_Unlock() { unlockCurrentPower(settings()); }

void GameManager::unlockCurrentPower(eng::Settings& store) {
    keys::setNumbered(store, keys::PowerUnlock, store.get(keys::CurrentPower), 1);
    if (GameManager* live = instance->get()) live->CheckforWatch_Unlocks();
}
