// The controllers of the game scene and their sounds: GameManager with the music, the button click and the sound
// manager's voice, and the wiring of GameManager's and VehiclePicker's fields to the parts built before them.
#include "Content/gameplay/HudParts.h"
#include "Content/gameplay/Intro.h"
#include "Content/gameplay/Rig.h"
#include "Content/sounds/SceneSounds.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Kits/character/ThirdPersonController.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/InspectCollider.h"
#include "Scripts/missions/SoundManager.h"
#include "Scripts/missions/VehiclePicker.h"

namespace game::gameplay {

using namespace eng;

namespace {

// A restart and a next mission skip free roam's start, so the scene itself shows the coins and applies the menu's
// sound switches at every start, after the controller's own.
struct EveryStart : Component {
    Ref<GameManager> gm;
    void start() override {
        gm->UpdateCash();
        gm->SoundCheck();
    }
};

AudioSource& source(Object& o, std::string_view clip, bool loop, float volume) {
    auto& s = o.add<AudioSource>();
    s.clip = o.world().system<AudioSystem>().library.get(clip);
    s.loop = loop;
    s.volume = volume;
    return s;
}

}  // namespace

void makeControllers(Rig& rig) {
    World& w = rig.w;
    Object& root = w.create("GameManager");
    GameManager& gm = root.add<GameManager>();
    rig.GM = &gm;
    root.add<EveryStart>().gm = &gm;

    Object& sounds = w.create("Sounds");
    gm.BT_Click = &source(w.create("BT_Click", &sounds), "click", false, 0.8f);
    gm.BG_Sound = &source(w.create("BG_Sound", &sounds), music::Day, true, 0.35f);
    gm.WinMusic = &source(w.create("WinMusic", &sounds), music::Win, false, 0.6f);
    gm.LossMusic = &source(w.create("LossMusic", &sounds), music::Loss, false, 0.6f);

    Object& voice = w.create("SoundManager");
    auto& sm = voice.add<SoundManager>();
    sm.audioSource = &voice.add<AudioSource>();
    fillClips(sm, w.system<AudioSystem>().library);
    gm.SoundManagerSource = sm.audioSource;
}

void wireControllers(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    VehiclePicker& vp = *rig.VP;
    const city::CityHandles& city = *rig.city;

    gm.Environment = city.Environment;
    gm.City = city.City;
    gm.BorderArea = city.BorderArea;
    gm.Day = city.Day;
    gm.night = city.night;
    gm.ENVExtension = rig.ENVExtension;
    gm.Game_ENV = rig.Game_ENV;
    gm.TrafficParent = rig.TrafficParent;
    gm.VSpawn = vp.VSpawn_Btn;
    gm.VehiclesGarage = rig.VehiclesGarage;
    gm.MonsterVerse = rig.MonsterVerse;
    gm.GangstaBoss = rig.GangstaBoss;
    gm.StartingGameObjects = rig.StartingGameObjects;
    gm.Police_Sirens = rig.Police_Sirens;
    gm.DummySirens = rig.DummySirens;
    gm.Day_Particles = rig.Day_Particles;
    gm.Car = w.findByName("Car");
    // The status of the vehicle in a mission that checks one; empty in free roam.
    gm.CarStatusObject = &w.create("CarStatusObject", rig.GameUI.get());
    gm.CarStatusObject->setActive(false);

    rig.StartCutContainer = &buildIntro(w, city);
    gm.StartCutContainer = rig.StartCutContainer;
    if (auto* cut = rig.StartCutContainer->get<Timeline>()) showCaptions(rig, *cut);

    gm.MainPlayer = rig.MainPlayer;
    gm.Police_Player = rig.MainPlayer;
    gm.MainCharacter = rig.CharacterController;
    gm.MI = rig.MI;
    rig.MainPlayer->get<InspectCollider>()->GM = rig.GM;
    gm.PlayerCanvas = rig.PlayerCanvas;
    gm.CarController = rig.CarController;
    gm.ExitVehicle = vp.ExitDoor;
    gm.MobileScreen = vp.MobileScreen;
    auto& dark = rig.GameUI->add<HudOffDuringCuts>();
    dark.hud = rig.GameUI->get<Canvas>();
    for (size_t d = 0; d < 5; ++d) {
        gm.DayData.push_back(rig.dayData[d]);
        gm.CutScene.push_back(rig.dayCutScenes[d]);
        dark.cuts.push_back(rig.dayCutScenes[d]);
    }
    dark.cuts.push_back(gm.DeafeatCut);
    // The side tasks' films; the kidnapper scene stays on under the end cut, so it is not one of them.
    for (size_t t = 0; t < 6; ++t) {
        if (gm.TaskCut_Start[t]) dark.cuts.push_back(gm.TaskCut_Start[t]);
        if (gm.TaskCut_End[t]) dark.cuts.push_back(gm.TaskCut_End[t]);
    }
    if (gm.TAsk2Pt2) dark.cuts.push_back(gm.TAsk2Pt2);
    gm.GameStartPos = rig.GameStartPos;
    gm.backtoCityPos = rig.backtoCityPos;
    gm.DestinedPos = rig.DestinedPos;
    rig.controller->died.add("PlayerDeadFailed", [r = rig.GM] { r->PlayerDeadFailed(); });

    // What a side task puts away when it is chosen: the police vehicles, the day zones and the siren, whose one
    // button stands for both of the fields.
    gm.VP = rig.VP;
    gm.RCC_Cars = rig.RCC_Cars;
    gm.DayOpener_Holder = rig.Day_Particles[0]->parent();
    gm.SirenBT = rig.CarController->find("SirenButton");
    gm.SirenBT2 = gm.SirenBT;

    vp.GM = rig.GM;
    vp.CharacterController = rig.CharacterController;
    vp.RCC_Cars = rig.RCC_Cars;
    vp.DummyCars = rig.DummyCars;
    vp.OGPlayer = rig.MainPlayer;
    vp.PlayerRestLocation = rig.PlayerRestLocation;
    vp.player = rig.orderSpot;
    vp.GarageSpawnPos = rig.GarageSpawnPos;
    vp.MI = rig.MI;
}

}  // namespace game::gameplay
