// The penalty chain's screens, each on a canvas of its own outside GameUI: the warning call's pop-up and its release
// panel, the skip of the fine task's call, the bribe canvas with the offer and the cheaper way out, and the jail
// screen. Each says what the choice costs, so the player knows what he is choosing.
#include "Content/gameplay/days/flow/Flow.h"
#include "Content/gameplay/tasks/penalties/Penalties.h"
#include "Content/screens/Helpers.h"
#include "Content/screens/Theme.h"
#include "Engine/animation/Timeline.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::penalties {

using namespace eng;
using screens::Handler;
using screens::Tone;

namespace {

// A handler list that runs `first` and then hides `panel`: the panels that no code hides close by their own button.
std::vector<Handler> thenHide(Handler first, Object& panel) {
    return {std::move(first), screens::showing("Close_" + panel.name, panel, false)};
}

void warningCall(Rig& rig, GameManager& gm) {
    Object& canvas = screens::canvas(rig.w, "IGCallCanvas", 23);
    gm.IGCall_Pop = &flow::offerCard(canvas, "IGCall_Pop", "The inspector general is calling",
                                     "Your powers have hurt five people. The inspector general wants a word with "
                                     "you, now.",
                                     {{"Answer", HANDLER(gm, PickIG_Call), Tone::Good, "record_voice_over"}});

    Object& release = flow::offerCard(canvas, "CivilTCPanel", "Last warning",
                                      "Hurt two more people and the sheriffs come for you. Keep your powers on the "
                                      "villains.",
                                      {});
    Object& box = *release.find("Panel");
    Button& ok = screens::button(box, "CivilTCReset", {"Understood", std::vector<Handler>{}, Tone::Primary, "check"});
    for (const Handler& h : thenHide(HANDLER(gm, CivilTCReset), release)) ok.onClick.add(h.name, h.call);
    ok.object().get<Widget>()->place({0.5f, 1}, {0, 44}, {440, screens::kButtonHeight});
    gm.CivilTCPanel = &release;

    Button& skip =
        screens::button(canvas, "IGABCut_BT", {"Skip", HANDLER(gm, CallIG_AbortCut), Tone::Secondary, "skip_next"});
    // The fine task's call leaves the free-roam HUD up: below its map button and the task's abort.
    skip.object().get<Widget>()->place({1, 0}, {28, 290}, {260, 110});
    skip.hotkeys = {"Escape"};
    skip.object().setActive(false);
    gm.IGABCut_BT = &skip.object();
}

void bribeCanvas(Rig& rig, GameManager& gm) {
    Object& canvas = screens::canvas(rig.w, "BribeCanvas", 22);
    gm.BribeCanvas = &canvas;

    // Shown while the refusal holds the bribe cut scene, before the guards lead the officer off.
    Label& refusal = screens::text(canvas, "Refusal", "You refuse the deal. The guards are on their way.",
                                   screens::kBody, screens::palette::white);
    refusal.object().get<Widget>()->place({0.5f, 1}, {0, 220}, {1300, 90});
    refusal.object().setActive(false);

    Object& cheaper = flow::offerCard(canvas, "NotEnoughforBribe", "Not enough for a bribe",
                                      "Without the long video you cannot pay him off. Sit through a short ad and "
                                      "go free, or go to jail now.",
                                      {});
    Object& offer = flow::offerCard(canvas, "BribePanel", "You are under arrest",
                                    "The inspector general will let you go for a bribe: watch a video to pay it. "
                                    "Refuse, and you go to jail.",
                                    {});
    Object& offerBox = *offer.find("Panel");
    Object& cheaperBox = *cheaper.find("Panel");
    // At the top, so that the officer and the inspector general stay in sight under the offer.
    offerBox.get<Widget>()->place({0.5f, 0}, {0, 36}, {1500, 620});
    cheaperBox.get<Widget>()->place({0.5f, 0}, {0, 36}, {1100, 620});

    struct Choice {
        Object* box;
        const char* name;
        const char* caption;
        Tone tone;
        const char* icon;
        float x;  // the button's centre across its panel, 0..1
        std::vector<Handler> handlers;
    };
    const std::vector<Choice> choices = {
        {&offerBox, "GiveBribe", "Pay: watch a video", Tone::Gold, "smart_display", 1 / 6.f, {HANDLER(gm, GiveBribe)}},
        {&offerBox,
         "OtherWay",
         "No time for a video",
         Tone::Secondary,
         "monetization_on",
         3 / 6.f,
         // The cheaper way out takes the offer's place: left under it, its buttons could not be reached.
         {screens::showing("Hide_BribePanel", offer, false),
          screens::showing("Show_NotEnoughforBribe", cheaper, true)}},
        {&offerBox,
         "Choose_Jail",
         "Go to jail",
         Tone::Danger,
         "gavel",
         5 / 6.f,
         {HANDLER(gm, Choose_Jail), screens::showing("Hide_BribePanel", offer, false),
          screens::showing("Show_Refusal", refusal.object(), true)}},
        // The short ad's wait is a bribe too: the cut scene plays on to the release under it.
        {&cheaperBox,
         "WatchVideoBribe",
         "Short ad, go free",
         Tone::Good,
         "ondemand_video",
         1 / 4.f,
         {HANDLER(gm, WatchVideoBribe), {"PlayOn_BribeCut", [r = Ref(&gm)] { r->BribeDirector->resume(); }}}},
        {&cheaperBox,
         "Choose_JailWithEnough",
         "Go to jail now",
         Tone::Danger,
         "gavel",
         3 / 4.f,
         {HANDLER(gm, Choose_JailWithEnough)}},
    };
    for (const Choice& c : choices) {
        Button& b = screens::button(*c.box, c.name, {c.caption, c.handlers, c.tone, c.icon});
        const float width = c.box->get<Widget>()->size().x;
        b.object().get<Widget>()->place({0, 1}, {width * c.x - 220, 44}, {440, screens::kButtonHeight});
        // A choice is made once: a second tap would start a second way out.
        const Handler lock = screens::deadening(b);
        b.onClick.add(lock.name, lock.call);
    }
    gm.BribePanel = &offer;
    gm.NotEnoughforBribe = &cheaper;
    canvas.setActive(false);
}

void jailScreen(Rig& rig, GameManager& gm) {
    Object& canvas = screens::canvas(rig.w, "GotinJail_Screen", 22);
    Object& card = flow::offerCard(canvas, "Jailed", "Locked up",
                                   "You traded your badge for a cell. Start again in the city, or leave for the "
                                   "main menu.",
                                   {{"Play again", {HANDLER(gm, Home_Func)}, Tone::Good, "replay"},
                                    {"Main menu", {HANDLER(gm, Menu_Func)}, Tone::Secondary, "home"}});
    card.setActive(true);
    for (const char* name : {"Play again", "Main menu"}) {
        Button& b = *card.find(name)->get<Button>();
        const Handler lock = screens::deadening(b);
        b.onClick.add(lock.name, lock.call);
    }
    canvas.setActive(false);
    gm.GotinJail_Screen = &canvas;
}

}  // namespace

void buildPenaltyScreens(Rig& rig) {
    GameManager& gm = *rig.GM;
    warningCall(rig, gm);
    bribeCanvas(rig, gm);
    jailScreen(rig, gm);
}

}  // namespace game::gameplay::penalties
