// What every day shares: the sounds of its start, the rest point while its cut scene plays, the free-roam HUD groups
// it hides, the objective screen with its spoken objective and the objective line that stays up while the day runs,
// the skip of the opening cut scene, the abort of a running day, the defeat cut scene and the end screens' day
// buttons.
#include <array>
#include <string>

#include "Content/gameplay/HudParts.h"
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/days/flow/Flow.h"
#include "Content/screens/Helpers.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay {

using namespace eng;
using screens::Tone;
namespace pal = screens::palette;

namespace {

constexpr std::array<const char*, 5> kObjectives{
    "Pick up the scanner at the checkpost, then inspect the three cars: check each passport, search the car and "
    "report what you find.",
    "Get into the police car and chase the stolen truck. Ram it before it gets out of the city.",
    "Get into the sports car and drive the marked route, leg by leg, to the end.",
    "Inspect the four cars at the checkpost: check the passports, search the cars and let your dog sniff them.",
    "Go into the bar, hear the briefing, question the four suspects and report the killer.",
};

// The day's objective, small at the top of the HUD, from the objective screen's OK to the day's end.
struct ObjectiveLine : Component {
    Ref<GameManager> gm;
    Ref<Object> strip;
    Ref<Label> label;
    RefList<Object> freeRoamOnly;  // hints that speak of free roam
    void update() override {
        if (!gm || !strip) return;
        const int day = gm->CurrentDay;
        const bool on = day >= 1 && day <= 5 && !gm->Objective_Screen->activeSelf() &&
                        !gm->Success_Screen->activeSelf() && !gm->Failed_Screen->activeSelf();
        if (on) label->text = gm->Objective_text[size_t(day - 1)];
        if (strip->activeSelf() != on) strip->setActive(on);
        if (on)
            for (auto& o : freeRoamOnly)
                if (o && o->activeSelf()) o->setActive(false);
    }
};

AudioSource& sound(Object& parent, const char* name, const char* clip, bool loop, float volume) {
    Object& o = parent.world().create(name, &parent);
    auto& s = o.add<AudioSource>();
    if (clip) s.clip = o.world().system<AudioSystem>().library.get(clip);
    s.loop = loop;
    s.volume = volume;
    return s;
}

Object& group(World& w, Object& parent, const char* name) {
    Object& o = screens::area(parent, name);
    o.get<Widget>()->stretch();
    (void)w;
    return o;
}

void buildObjectiveScreen(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    Object& canvas = screens::canvas(w, "ObjectiveCanvas", 18);
    Object& screen = screens::area(canvas, "Objective_Screen");
    screens::backdrop(screen, "Backdrop", 0.55f);
    Object& box = screens::panel(screen, "Panel");
    box.get<Widget>()->place({0.5f, 0.5f}, {0, 0}, {1200, 600});
    screens::icon(box, "Badge", "assignment", pal::gold).object().get<Widget>()->place({0.5f, 0}, {0, 30}, {90, 90});
    Label& title = screens::text(box, "Title", "Your objective", screens::kTitle);
    title.bold = true;
    title.object().get<Widget>()->band(0, 130, 80);
    Label& objective = screens::text(box, "Game_Objective", "", screens::kBody, pal::white);
    objective.object().get<Widget>()->stretch(70, 230, 70, 200);
    Button& ok = screens::button(box, "Objective_OKBTN", {"Let's go", HANDLER(gm, Objective_OK), Tone::Good, "check"});
    ok.object().get<Widget>()->place({0.5f, 1}, {0, 50}, {440, screens::kButtonHeight});
    ok.hotkeys = {"Return", "Space"};
    ok.object().setActive(false);
    screen.setActive(false);

    gm.Objective_Screen = &screen;
    gm.Game_Objective = &objective;
    gm.Objective_OKBTN = &ok.object();
    for (size_t d = 0; d < 5; ++d) gm.Objective_text[d] = kObjectives[d];
    gm.ObjPlayer = &sound(screen, "ObjPlayer", nullptr, false, 1);
    AudioLibrary& clips = w.system<AudioSystem>().library;
    for (size_t d = 0; d < 5; ++d) gm.ObjSound[d] = clips.get("Objective" + std::to_string(d + 1));

    // The line that keeps the objective in sight once the screen is gone.
    Object& line = screens::area(*rig.GameUI, "ObjectiveLine");
    line.get<Widget>()->place({0.5f, 0}, {0, 28}, {820, 96});
    Object& strip = screens::panel(line, "Strip", pal::ink.withAlpha(0.8f), 30);
    strip.get<Widget>()->stretch();
    strip.get<Image>()->raycastTarget = false;
    screens::icon(strip, "Icon", "assignment", pal::gold).object().get<Widget>()->place({0, 0.5f}, {18, 0}, {48, 48});
    Label& words = screens::text(strip, "Text", "", screens::kSmall, pal::white, TextAlign::Left);
    words.object().get<Widget>()->stretch(80, 8, 20, 8);
    strip.setActive(false);
    auto& follow = line.add<ObjectiveLine>();
    follow.gm = rig.GM;
    follow.strip = &strip;
    follow.label = &words;
    follow.freeRoamOnly = rig.StartingGameObjects;
}

void buildDayButtons(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    // Outside GameUI and both player canvases: the day's start hides those while these show.
    Object& skipCanvas = screens::canvas(w, "DaySkipCanvas", 25);
    Button& skip = screens::button(skipCanvas, "SkipMStart_BT",
                                   {"Skip", HANDLER(gm, SkipMission_Start), Tone::Secondary, "skip_next"});
    skip.object().get<Widget>()->place({1, 0}, {40, 40}, {260, 110});
    skip.hotkeys = {"Escape", "Space"};
    skip.object().setActive(false);
    gm.SkipMStart_BT = &skip.object();

    Object& abortCanvas = screens::canvas(w, "AbortCanvas", 7);
    Button& abort =
        screens::button(abortCanvas, "AbortMission_BT", {"Abort", HANDLER(gm, Home_Func), Tone::Danger, "close"});
    const screens::Handler lock = screens::deadening(abort);
    abort.onClick.add(lock.name, lock.call);
    abort.object().get<Widget>()->place({1, 0}, {28, 160}, {240, 100});
    abort.object().setActive(false);
    gm.AbortMission_BT = &abort.object();
    // The checkpost's films and the talks play in the middle of a day: the abort waits for them to end.
    auto& films = abortCanvas.add<HudOffDuringCuts>();
    films.hud = abortCanvas.get<Canvas>();
    for (auto film : {&GameManager::Car1Cut, &GameManager::Carcut2, &GameManager::Car3Cut, &GameManager::Car4Cut,
                      &GameManager::Car1CutGo, &GameManager::CivilCut1, &GameManager::CivilCut2,
                      &GameManager::CivilCut3, &GameManager::CivilCut4, &GameManager::DogCut})
        if (gm.*film) films.cuts.push_back(gm.*film);
}

}  // namespace

void buildDayFlow(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;

    Object& sounds = w.create("DaySounds");
    gm.BGPlayer = &sound(sounds, "BGPlayer", nullptr, false, 0.7f);
    gm.BGSound = w.system<AudioSystem>().library.get("DayStart");
    gm.BG_5 = &sound(sounds, "BG_5", "BarNight", true, 0.35f);

    // Out of sight beside where the officer waits while he drives, on the same open ground.
    Object& rest = w.create("RestPlayerPos");
    rest.transform().setPosition(rig.PlayerRestLocation->transform().position() + Vec3(4, 0, 0));
    gm.RestPlayerPos = &rest;

    // Over the station from high up: seen only when no other camera is on, as while a job panel covers the change
    // from the car to the day.
    Object& far = w.create("DayFallbackCamera");
    const Vec3 station = rig.GameStartPos->transform().position();
    far.transform().setPosition(station + Vec3(0, 45, 70));
    far.transform().setRotation(glm::quatLookAt(glm::normalize(station - far.transform().position()), Vec3(0, 1, 0)));
    auto& lens = far.add<Camera>();
    lens.priority = 1;

    // The free-roam groups a day hides; what of them exists lives in them.
    Object& ui = *rig.GameUI;
    gm.SpawnCarrier = &group(w, ui, "SpawnCarrier");
    gm.AimCanvasX = &group(w, ui, "AimCanvasX");
    gm.PlayerInventory = &group(w, ui, "PlayerInventory");
    gm.OpenInventory_BT->setParent(gm.PlayerInventory.get(), false);

    buildObjectiveScreen(rig);
    buildDayButtons(rig);
    gm.DeafeatCut = &flow::buildDefeatCut(rig);
    flow::extendEndScreens(rig);
}

}  // namespace game::gameplay
