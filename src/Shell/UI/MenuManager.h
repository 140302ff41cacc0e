// The main menu: the coin balance, network A's banner, the sound and music switches, the web pages, quit, and the
// play button that loads the game scene after a delay. The remote flags decide which optional panels show: the
// RoyalPass panel, the country and avatar panel and the daily-reward panel. The RoyalPass and MainMenuPlay
// interstitial places belong here.
// The scene sets `Loading` (shown while the game scene loads), `Cash`, the panels `DailyReward`, `ACPanel` and
// `RoyalPass`, `sceneName` (the game scene) and may change `delayBeforeLoading`; it binds the buttons to the handlers
// below. The play button should go dead when pressed: nothing here stops a second load.
#pragma once

#include <string>

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Label.h"

class MenuManager : public eng::Component {
public:
    eng::Ref<eng::Object> Loading;
    eng::Ref<eng::Label> Cash;
    eng::Ref<eng::Object> DailyReward;
    eng::Ref<eng::Object> ACPanel;
    eng::Ref<eng::Object> RoyalPass;
    // Game seconds from the play button to the start of the load.
    float delayBeforeLoading = 9;
    std::string sceneName;

    void awake() override;
    void onEnable() override;
    void start() override;
    void onQuit() override;

    // "callACPanel" 2 s later, then the RoyalPass place.
    void showInterRoyalPass();
    void callACPanel();
    void Play_Checker();
    void SoundOFF();
    void SoundON();
    void MusicOFF();
    void MusicON();
    void Privacy();
    void RateUS();
    void MoreGames();
    void ExitAPP();
    void LoadGamePlay();
    void StartLoadingScene();

private:
    // Waits, then loads the scene asynchronously and follows the load to its end; nothing cancels it.
    eng::Sequence LoadSceneAfterDelay(std::string sceneName, float delay);
    void showBanner();
};
