// The coin-collect panel of the success screen: the day's hundred coins to collect, then how far the officer is
// from his promotion at a thousand.
#include <memory>

#include "Content/gameplay/days/flow/Flow.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/DefaultCoinMSetter.h"

namespace game::gameplay::flow {

using namespace eng;
using screens::Tone;
namespace pal = screens::palette;

namespace {

// The coins' two states: the panel goes as soon as the flight starts, so neither needs to move anything.
ControllerPtr coinStates() {
    // Built on the first call and shared by each pile made later, so a change to it reaches all of
    // them.
    static const ControllerPtr states = [] {
        auto c = std::make_shared<AnimatorController>();
        auto still = std::make_shared<AnimationClip>("CoinStill");
        c->addState("Idle", still);
        c->addState("CoinMove", still);
        return c;
    }();
    return states;
}

Object& line(Object& parent, const char* name, const char* words, float top, Color color) {
    Label& l = screens::text(parent, name, words, screens::kBody, color);
    l.object().get<Widget>()->band(0, top, 70);
    return l.object();
}

}  // namespace

// Lays out the panel and hands DefaultCoinMSetter its references; what a click does is left to
// that component.
Object& buildCoinCollect(Rig& rig, Object& parent) {
    World& w = rig.w;
    Object& root = screens::area(parent, "CoinCollect");
    // In the 1480 by 720 panel of the success screen these insets leave 1360 by 370.
    root.get<Widget>()->stretch(60, 150, 60, 200);
    auto& coins = root.add<DefaultCoinMSetter>();

    Object& pile = screens::panel(root, "CoinContainer", pal::night.withAlpha(0.6f), 28);
    pile.get<Widget>()->stretch(260, 90, 260, 20);
    pile.add<Animator>(coinStates());
    // The coins start at 40, 110 and 180 and are 90 wide, so neighbours overlap by 20 and the row
    // ends at 270. In the success screen the pile is 840 wide and the button starts at 320.
    for (int i = 0; i < 3; ++i)
        screens::icon(pile, "Coin", "monetization_on", pal::gold)
            .object()
            .get<Widget>()
            ->place({0, 0.5f}, {40 + 70.0f * float(i), 0}, {90, 90});
    // The handler list stays empty because the click is added by name below, once the button
    // exists.
    Button& collect = screens::button(
        pile, "CollectButton", {"Collect 100 coins", std::vector<screens::Handler>{}, Tone::Gold, "monetization_on"});
    collect.onClick.add("CollectCoinBT", [r = Ref<DefaultCoinMSetter>(&coins)] { r->CollectCoinBT(); });
    collect.object().get<Widget>()->place({1, 0.5f}, {40, 0}, {480, screens::kButtonHeight});

    coins.CoinContainer = &pile;
    coins.CollectButton = &collect.object();
    // Looked up, not made here: extendEndScreens has to add it to the parent before it calls this.
    coins.BTNContainer = parent.find("BTNContainer");
    coins.BeginPrompt = &line(root, "BeginPrompt", "Your pay for the day is waiting.", 0, pal::mist);
    // Groups the number with its caption, so that one reference covers both.
    Object& short_ = screens::area(root, "NopromotedText");
    short_.get<Widget>()->stretch();
    Label& needed = screens::text(short_, "RequiredCoins", "0", screens::kTitle * 1.2f, pal::gold);
    needed.bold = true;
    needed.object().get<Widget>()->band(0, 70, 100);
    line(short_, "Caption", "more coins and you are up for promotion.", 180, pal::mist);
    coins.NopromotedText = &short_;
    coins.RequiredCoins = &needed;
    // Starts at 120, inside the number's band of 70 to 170, so showing it together with
    // NopromotedText would overprint the two.
    coins.promotedtext = &line(root, "promotedtext", "You have the coins for your promotion!", 120, pal::green);

    // The balance, top right, with its coin.
    Object& purse = screens::area(root, "Purse");
    purse.get<Widget>()->place({1, 0}, {0, 0}, {230, 70});
    screens::icon(purse, "Coin", "monetization_on", pal::gold)
        .object()
        .get<Widget>()
        ->place({0, 0.5f}, {0, 0}, {56, 56});
    Label& total = screens::text(purse, "GameCoins", "0", screens::kBody, pal::gold, TextAlign::Left);
    total.bold = true;
    // The 66 on the left clears the 56 wide coin with a gap of 10.
    total.object().get<Widget>()->stretch(66, 0, 0, 0);
    coins.GameCoins = &total;

    auto& voice = root.add<AudioSource>();
    voice.volume = 0.8f;
    coins.AudioPlayer = &voice;
    // The clip is handed over beside the source, not set on it, so playing it takes both
    // references.
    coins.Coins = w.system<AudioSystem>().library.get("CoinsCollected");
    return root;
}

}  // namespace game::gameplay::flow
