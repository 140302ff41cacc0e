// The coin-collect panel: each time it shows, a collect button over the coins; a press sends the coins flying, adds
// 100 to the balance, and says how many more a promotion needs (1,000 in all), or that the player has enough. The
// promotion text goes by the balance as it was when the panel first started, before any coins were added.
// Scene data: every field but the two counts; `CoinContainer` carries a state machine with "CoinMove" and "Idle".
#pragma once

#include "Engine/audio/AudioClip.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class AudioSource;
class Label;
}  // namespace eng

class DefaultCoinMSetter : public eng::Component {
public:
    eng::Ref<eng::Object> CoinContainer;
    eng::Ref<eng::Object> BTNContainer;
    eng::Ref<eng::Object> NopromotedText;
    eng::Ref<eng::Object> promotedtext;
    eng::Ref<eng::Object> CollectButton;
    eng::Ref<eng::Object> BeginPrompt;
    eng::Ref<eng::Label> RequiredCoins;
    eng::Ref<eng::Label> GameCoins;
    int totalCoins = 0;  // the balance when the panel started
    int reqamount = 0;   // coins still needed for the promotion
    eng::AudioClipPtr Coins;
    eng::Ref<eng::AudioSource> AudioPlayer;

    void onEnable() override;
    void start() override;
    void CollectCoinBT();
};
