// The end screens as a day needs them. The failed screen, which free roam shows after a death with its respawn, offers
// the day's restart instead while a day runs. The success screen pays the mission's coins first, then offers the
// next mission of the cycle, the way back to the city and the menu.
#include "Content/gameplay/days/flow/Flow.h"
#include "Content/screens/Helpers.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::flow {

using namespace eng;
using screens::Tone;

namespace {

struct FailedChoice : Component {
    Ref<GameManager> gm;
    Ref<Object> respawn, retry;
    Ref<Label> title, message;
    void onEnable() override {
        const bool day = gm && gm->CurrentDay >= 1 && gm->CurrentDay <= 5;
        respawn->setActive(!day);
        retry->setActive(day);
        title->text = day ? "Mission failed" : "You are down";
        message->text =
            day ? "The day is lost. Try it again, officer." : "The station sends you back out. Try again, officer.";
    }
};

Button& buttonOf(Object& dialog, const char* caption) { return *dialog.find(caption)->get<Button>(); }

}  // namespace

void extendEndScreens(Rig& rig) {
    GameManager& gm = *rig.GM;

    Object& failed = *gm.Failed_Screen;
    Object& failedPanel = *failed.find("Panel");
    Button& respawn = buttonOf(failed, "Respawn");
    Button& retry = screens::plainButton(failedPanel, "Try again", "Try again", Tone::Good, "replay");
    retry.onClick.add("TimeScale1Setter", [r = rig.GM] { r->TimeScale1Setter(); });
    retry.onClick.add("Restart_Func", [r = rig.GM] { r->Restart_Func(); });
    const screens::Handler lock = screens::deadening(retry);
    retry.onClick.add(lock.name, lock.call);
    {
        const Widget& like = *respawn.object().get<Widget>();
        Widget& mine = *retry.object().get<Widget>();
        mine.anchorMin = like.anchorMin;
        mine.anchorMax = like.anchorMax;
        mine.pivot = like.pivot;
        mine.offsetMin = like.offsetMin;
        mine.offsetMax = like.offsetMax;
    }
    auto& choice = failed.add<FailedChoice>();
    choice.gm = rig.GM;
    choice.respawn = &respawn.object();
    choice.retry = &retry.object();
    choice.title = failedPanel.find("Title")->get<Label>();
    choice.message = failedPanel.find("Message")->get<Label>();

    // The coins first, the ways on after them.
    Object& success = *gm.Success_Screen;
    Object& panel = *success.find("Panel");
    panel.get<Widget>()->place({0.5f, 0.5f}, {0, 0}, {1480, 720});
    Object& ways = screens::area(panel, "BTNContainer");
    ways.get<Widget>()->stretch();
    Button& next = buttonOf(success, "Next mission");
    Button& menu = buttonOf(success, "Main menu");
    Button& home = screens::button(panel, "Back to the city",
                                   {"Back to the city", HANDLER(gm, Home_Func), Tone::Primary, "location_city"});
    const float step = 1480.0f / 3;
    Button* row[] = {&next, &home, &menu};
    for (int i = 0; i < 3; ++i) {
        row[i]->object().setParent(&ways, false);
        row[i]->object().get<Widget>()->place({0, 1}, {step * float(i) + (step - 420) / 2, 50},
                                              {420, screens::kButtonHeight});
        const screens::Handler dead = screens::deadening(*row[i]);
        row[i]->onClick.add(dead.name, dead.call);
    }
    buildCoinCollect(rig, panel);
}

}  // namespace game::gameplay::flow
