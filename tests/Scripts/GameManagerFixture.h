// A game scene cut down to what the controller's flow touches: every reference it uses, each an object named after
// its field, in the state a scene would leave it in. The catalog holds "GamePlay" and "Menu", so reloads rebuild the
// scene and run a new visit's start.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Ads/LogCapture.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Kits/minimap/MinimapMarker.h"
#include "PlayerScriptsFixture.h"
#include "Scripts/missions/Day5_Trigger.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/InspectCollider.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/MonsterRayCastChecker.h"
#include "Scripts/powers/PlayerProximitySphereCast.h"
#include "Settings/Keys.h"

// These four places lie many units apart, so playerAt with its tolerance of 0.001 tells them from
// one another.
inline const eng::Vec3 kStartPoint{10, 0, 0};
inline const eng::Vec3 kBackToCityPoint{-20, 0, 5};
inline const eng::Vec3 kPostCutPoint{0, 0, 30};
inline const eng::Vec3 kDayRestPoint{0, -50, 0};
// Where each day begins, entry day - 1, and where the player stands at the checkpost.
inline const eng::Vec3 kDayStartPoints[5] = {{100, 0, 0}, {200, 0, 0}, {200, 0, 0}, {400, 0, 0}, {500, 0, 0}};
inline const eng::Vec3 kInspectPoint{120, 0, 4};

// One state machine for every figure and car of the days, with each state that they are told to play.
inline eng::ControllerPtr dayStates() {
    // Built on the first call and then shared, so the figures of later scenes use the same states
    // and the same clip. Nothing may change it for one figure alone.
    static const auto states = [] {
        auto c = std::make_shared<eng::AnimatorController>();
        auto clip = std::make_shared<eng::AnimationClip>("still");
        for (const char* name : {"Idle",
                                 "GotoCheckpost",
                                 "GotoCheckpost4",
                                 "GoFromCheckpost",
                                 "GoFromCheckpost4",
                                 "DoorsOpen",
                                 "DoorsClose",
                                 "TrunkOpen",
                                 "TrunkClose",
                                 "Car2Doorsopen",
                                 "Car2Doorsclose",
                                 "Car2trunkOpen",
                                 "Car2Trunkclose",
                                 "Car3DoorOpen",
                                 "Car3DoorsClose",
                                 "Car3Opentrunk",
                                 "Car3Closetrunk",
                                 "Car4DoorOpen",
                                 "Car4DoorClose",
                                 "Car4TrunkOpen",
                                 "Car4TrunkClose",
                                 "Talking",
                                 "DrinkingMan",
                                 "Standing",
                                 "Dance",
                                 "SitTalk",
                                 "Sit"})
            c->addState(name, clip);
        return c;
    }();
    return states;
}

// The days' and the checkpost's references, on top of what the flow uses.
inline void buildDayParts(eng::World& w, eng::Object& root, GameManager& gm) {
    // Five seconds of silence: 500 zero samples at 100 per second. It is static, so the samples
    // are made once, and the clips below are copies of it under their own names.
    static const auto speech = [] {
        auto clip = std::make_shared<eng::AudioClip>();
        clip->sampleRate = 100;
        clip->samples.assign(100 * 5, 0);
        return clip;
    }();
    // Off unless asked, the reverse of the obj in buildGamePlay, so check the default before
    // moving a line between the two builders.
    auto obj = [&](const std::string& name, bool active = false) -> eng::Object& {
        eng::Object& o = w.create(name, &root);
        o.setActive(active);
        return o;
    };
    // A copy with its own name and its own address, so a test can tell which line a source was
    // given while the length stays five seconds.
    auto clip = [](const char* name) {
        auto c = std::make_shared<eng::AudioClip>(*speech);
        c->name = name;
        return c;
    };
    auto sound = [&](const char* name) {
        eng::AudioSource& source = obj(name, true).add<eng::AudioSource>();
        source.clip = speech;
        return eng::Ref<eng::AudioSource>(source);
    };
    auto list = [&](const char* name, int n, bool active = false) {
        eng::RefList<eng::Object> l;
        for (int i = 0; i < n; ++i) l.push_back(obj(name + std::to_string(i), active));
        return l;
    };
    // Hands back the object, so a caller can store that itself, as for SuspectCar, or take its
    // Animator with get, as for Suspects_D5 and Car1.
    auto figure = [&](const std::string& name, bool active = true) -> eng::Object& {
        eng::Object& o = obj(name, active);
        o.add<eng::Animator>(dayStates());
        return o;
    };
    auto place = [&](const char* name, eng::Vec3 p) {
        eng::Object& o = obj(name, true);
        o.transform().setPositionAndRotation(p, eng::fromEuler({0, 45, 0}));
        return eng::Ref<eng::Object>(o);
    };
// Both macros use the local gm and obj and name the object after the field through #field, so
// renaming a field renames its object. They expand to expressions, which is why they can be
// chained with commas, and are undefined at the end of this function.
#define ON(field) gm.field = obj(#field, true)
#define OFF(field) gm.field = obj(#field)
    gm.PlayerCanvas = obj("PlayerCanvas", true).add<eng::Canvas>();
    ON(RespawnBT), ON(CarBar), ON(SpawnCarrier), ON(AimCanvasX), ON(TaskOpener_Holder), ON(PlayerInventory);
    ON(ExitVehicle), ON(MobileScreen), ON(PauseBt), ON(CashBar), ON(NitroBooster), ON(ITEMS), ON(PassOpenerBT);
    OFF(SkipMStart_BT), OFF(AbortMission_BT), OFF(CarController), OFF(DeafeatCut);
    gm.Armorthings = list("Armor", 2, true);
    gm.MainCharacter = list("MainCharacter", 2, true);
    gm.MI = obj("MI", true).add<eng::MinimapMarker>();
    gm.RestPlayerPos = place("RestPlayerPos", kDayRestPoint);
    gm.LevelPos = place("LevelPos", kDayStartPoints[0]);
    // Days 2 and 3 begin at the same place, so entry 1 serves both; entry 2 of kDayStartPoints
    // repeats its numbers and has to change with it.
    gm.L23Pos = place("L23Pos", kDayStartPoints[1]);
    gm.L4Pos = place("L4Pos", kDayStartPoints[3]);
    gm.Level5Pos = place("Level5Pos", kDayStartPoints[4]);
    gm.BGPlayer = sound("BGPlayer");
    gm.BGSound = clip("BGSound");
    gm.BG_5 = sound("BG_5");

    // DayData, CutScene, Objective_text and ObjSound hold five entries apiece, one for each day,
    // in step with kDayStartPoints.
    gm.DayData = list("DayData", 5);
    gm.CutScene = list("CutScene", 5);
    gm.Objective_text = {"Check the cars", "Catch the truck", "Drive the route", "Check the cars", "Find the killer"};
    gm.Game_Objective = obj("Game_Objective", true).add<eng::Label>();
    OFF(Objective_Screen), OFF(Objective_OKBTN), OFF(Day1_init), OFF(Day4_init), OFF(Day2initializer);
    gm.ObjPlayer = sound("ObjPlayer");
    // Clip names count from 1 and the slots from 0: slot 0 holds Objective1 and slot 4 Objective5.
    for (int i = 0; i < 5; ++i) gm.ObjSound[size_t(i)] = clip(("Objective" + std::to_string(i + 1)).c_str());
    OFF(Day2_Route), OFF(Day3_Route1), OFF(Day3_Route2), OFF(Jeep), OFF(Lambo), OFF(JeepMap), OFF(LamboMap);
    // Every entry gets a material of its own. With a shared one, a texture set for the first
    // figure would show on the other two as well.
    for (size_t i = 0; i < 3; ++i) {
        gm.CharacterMaterial[i] = std::make_shared<eng::Material>("Character", eng::Color{1, 1, 1, 1});
        gm.CarMaterial[i] = std::make_shared<eng::Material>("Car", eng::Color{1, 1, 1, 1});
    }
    gm.Character1Texture = {"man-day1", "man-day4"};
    gm.Character2Texture = {"woman-day1", "woman-day4"};
    gm.Character3Texture = {"boy-day1", "boy-day4"};
    gm.Car1Texture = {"coupe-day1", "coupe-day4"};
    gm.Car2Texture = {"sedan-day1", "sedan-day4"};
    gm.Car3Texture = {"van-day1", "van-day4"};
    OFF(Day1CCount), OFF(Day4CCount), OFF(RealPassport1), OFF(FakePassport1), OFF(RealPassport3);
    OFF(FakePassport3), OFF(RightImage), OFF(WrongImage);

    ON(Day5_Civils), ON(Day5_init), OFF(Day5_Buttons);
    gm.Day5Talks = sound("Day5Talks");
    gm.Day5Motive = clip("Day5Motive"), gm.PlayerAsk = clip("PlayerAsk"), gm.S1reply = clip("S1reply");
    gm.s2reply = clip("s2reply"), gm.s3reply = clip("s3reply"), gm.s4reply = clip("s4reply");
    OFF(MotivePanel_D5), OFF(MInspectButton), OFF(D5_Submitter);
    OFF(inspected1), OFF(inspected2), OFF(inspected3), OFF(inspected4);
    gm.D5Mic = list("D5Mic", 5, true);
    for (auto& mic : gm.D5Mic) mic->add<eng::Button>();
    for (int i = 0; i < 4; ++i)
        gm.Suspects_D5.push_back(figure("Suspect" + std::to_string(i + 1)).get<eng::Animator>());

    // gm.Player is a separate object that starts off. The figure that playerAt measures is
    // MainPlayer, reached through Police_Player.
    OFF(FailCar_Panel), ON(PoliceModel), OFF(Player), ON(PoliceDog), OFF(DogBT), OFF(DrugsFound), OFF(ExplosiveFound);
    OFF(DogCut), OFF(Passport1), OFF(Passport2), OFF(PassPort3), OFF(Passport4), OFF(Nothing_Diag), OFF(Scanner_Diag);
    OFF(Success_Dialogue), OFF(Clear_dialogue), OFF(Danger_Dialogue1), OFF(Danger_Dialogue3), OFF(Day4_Dialogue1);
    OFF(Day4_Dialogue2), OFF(Day4_Dialogue4), OFF(Car1_Items), OFF(Car2_Items), OFF(Car3_Items), OFF(Car4_Items);
    OFF(Car1CutGo), OFF(CivilCut1), OFF(CivilCut2), OFF(CivilCut3), OFF(CivilCut4), OFF(Day1VCollider);
    OFF(Day4VCollider);
    gm.CarCutPosition = place("CarCutPosition", kInspectPoint);
    gm.CarInspectStatus = obj("CarInspectStatus", true).add<eng::Label>();
    gm.EffectSound = sound("EffectSound");
    gm.Scanner = clip("Scanner"), gm.Inspection = clip("Inspection");
    gm.CutComponents = list("CutComponent", 2, true);
    // Names count from 1 while the lists count from 0, so SuspectCar[0] is SuspectCar1. The cars
    // start off with their Animator already attached.
    for (int i = 0; i < 4; ++i) {
        gm.SuspectCar.push_back(figure("SuspectCar" + std::to_string(i + 1), false));
        gm.Day4SuspectCar.push_back(figure("Day4SuspectCar" + std::to_string(i + 1), false));
    }
    gm.BookSound = sound("BookSound");
    gm.Tick = clip("Tick");
    gm.Carcut2 = figure("Carcut2", false), gm.Car1Cut = figure("Car1Cut", false);
    gm.Car3Cut = figure("Car3Cut", false), gm.Car4Cut = figure("Car4Cut", false);
    gm.Pass1Checked = list("Pass1Checked", 5), gm.Pass2Checked = list("Pass2Checked", 5);
    gm.Pass3Checked = list("Pass3Checked", 5), gm.Pass4Checked = list("Pass4Checked", 5);
    gm.CheckerBTN = list("CheckerBTN", 2);
    gm.Car1 = figure("Car1").get<eng::Animator>(), gm.Car2 = figure("Car2").get<eng::Animator>();
    gm.Car3 = figure("Car3").get<eng::Animator>(), gm.Car4 = figure("Car4").get<eng::Animator>();

    gm.FightButtons = list("FightButton", 3, true);
    gm.FightButtonsRemote = list("FightButtonRemote", 3, true);
    // One button of each kind per power, as a fresh scene holds them: only the place buttons show.
    gm.placePowerBT = list("placePowerBT", 6, true);
    // Six entries, where entry i belongs to power i + 1. Power 7, the dog, has no button, so its
    // number must not index these lists.
    gm.UnlockedPower_BT = list("UnlockedPower_BT", 6), gm.UnlockedPower_BT_Remote = list("UnlockedPower_BT_Remote", 6);
    gm.LockedPower_BT = list("LockedPower_BT", 6), gm.LockedPower_BT_Remote = list("LockedPower_BT_Remote", 6);
    OFF(WatchVideo_Panel), OFF(AD_Panel), OFF(RB_MaximizeView);
#undef ON
#undef OFF
}

// Scene builder for "GamePlay", run again on every load. It attaches the controller first and
// fills its references afterwards, which works because the controller's start runs in the first
// frame and not while the scene is built. A reference added to the flow needs a line here or in
// buildDayParts, or the start meets an empty one and the check in ~GameScene can fail.
inline void buildGamePlay(eng::World& w) {
    static const auto music = [] {
        auto clip = std::make_shared<eng::AudioClip>();
        clip->sampleRate = 100;
        clip->samples.assign(100 * 300, 0);
        return clip;
    }();
    eng::Object& root = w.create("GameManager");
    GameManager& gm = root.add<GameManager>();
    auto obj = [&](const char* name, bool active = true) -> eng::Object& {
        eng::Object& o = w.create(name, &root);
        o.setActive(active);
        return o;
    };
    auto sound = [&](const char* name) {
        eng::AudioSource& s = obj(name).add<eng::AudioSource>();
        s.clip = music;
        // A looping source does not run out, so isPlaying turns false through a stop and not
        // through the end of the clip.
        s.loop = true;
        return eng::Ref<eng::AudioSource>(s);
    };
    auto place = [&](const char* name, eng::Vec3 p, float yaw) {
        eng::Object& o = obj(name);
        o.transform().setPositionAndRotation(p, eng::fromEuler({0, yaw, 0}));
        return eng::Ref<eng::Object>(o);
    };
    auto list = [&](const char* name, int n, bool active) {
        eng::RefList<eng::Object> l;
        for (int i = 0; i < n; ++i) l.push_back(obj((name + std::to_string(i)).c_str(), active));
        return l;
    };

    gm.GameUI = obj("GameUI");
    gm.PlayerCanvas2 = obj("PlayerCanvas2").add<eng::Canvas>();
    gm.Cash = obj("Cash").add<eng::Label>();
    gm.DeadCivils = obj("DeadCivils").add<eng::Label>("7");
    gm.DeadCounter = obj("DeadCounter");
    gm.Pause_Screen = obj("Pause_Screen", false);
    gm.Success_Screen = obj("Success_Screen", false);
    gm.Failed_Screen = obj("Failed_Screen", false);
    gm.LoadingPanel = obj("LoadingPanel", false);
    gm.SkipBT = obj("SkipBT", false);
    gm.OpenInventory_BT = obj("OpenInventory_BT");
    gm.Daynight_BT = obj("Daynight_BT", false);
    gm.BigMap = obj("BigMap", false);
    gm.BigMapLocator = obj("BigMapLocator", false);

    gm.Environment = obj("Environment", false);
    gm.City = obj("City", false);
    gm.BorderArea = obj("BorderArea");
    gm.ENVExtension = obj("ENVExtension");
    gm.Game_ENV = obj("Game_ENV", false);
    gm.TrafficParent = obj("TrafficParent");
    // Starts on. The tests read it after a visit's start, where on means free roam and off means
    // that a day or a handed-over mission began.
    gm.VSpawn = obj("VSpawn");
    gm.VehiclesGarage = obj("VehiclesGarage");
    gm.MonsterVerse = obj("MonsterVerse");
    gm.CarStatusObject = obj("CarStatusObject");
    gm.StartingGameObjects = list("StartingGameObject", 2, true);
    gm.Car = obj("Car", false);
    gm.GangstaBoss = obj("GangstaBoss", false);
    gm.Police_Sirens = list("Siren", 2, false);
    gm.DummySirens = list("DummySiren", 2, true);
    gm.Day_Particles = list("DayMarker", 5, false);
    gm.StartCutContainer = obj("StartCutContainer", false);

    gm.MainPlayer = obj("MainPlayer");
    // Two fields, one object: a move through either shows in both, and switching MainPlayer off
    // leaves the position readable for playerAt.
    gm.Police_Player = gm.MainPlayer;
    // The player's components that a hand-over switches off, with what their start touches.
    gm.MainPlayer->add<PlayerProximitySphereCast>();
    // The scanner is added before the picker so that picker.MC can point at it, and VSpawn has to
    // be set by now because the picker copies that reference.
    auto& scanner = gm.MainPlayer->add<MonsterRayCastChecker>();
    auto& picker = gm.MainPlayer->add<VehiclePicker>();
    picker.VSpawn_Btn = gm.VSpawn;
    picker.MC = scanner;
    addThrowPowers(*gm.MainPlayer, picker);
    // The checkpost's reach and the suspects' microphones, both off until a day needs them.
    gm.MainPlayer->add<InspectCollider>().GM = gm;
    gm.MainPlayer->add<Day5_suspectScript>().setEnabled(false);
    gm.GameStartPos = place("GameStartPos", kStartPoint, 0);
    gm.backtoCityPos = place("backtoCityPos", kBackToCityPoint, 90);
    gm.DestinedPos = place("DestinedPos", kPostCutPoint, 180);

    gm.SoundManagerSource = sound("SoundManagerSource");
    gm.BT_Click = sound("BT_Click");
    gm.BG_Sound = sound("BG_Sound");
    gm.WinMusic = sound("WinMusic");
    gm.LossMusic = sound("LossMusic");

    // Two separate instances, because the tests compare the pointer in sky() with these fields;
    // equal colours would not make two materials equal.
    gm.Day = std::make_shared<eng::Material>("Day", eng::Color{0.4f, 0.7f, 1, 1}, eng::Shading::Sky);
    gm.night = std::make_shared<eng::Material>("night", eng::Color{0, 0, 0.1f, 1}, eng::Shading::Sky);

    gm.AbortTask = obj("AbortTask");
    gm.BribeCanvas = obj("BribeCanvas");
    gm.BribeCut = obj("BribeCut");
    gm.GotinJail_Screen = obj("GotinJail_Screen");
    buildDayParts(w, root, gm);
}

// Test base that puts the two scenes in the catalog but loads neither, which leaves a test free to
// write settings before its first visit. visit and laterVisit load the game scene and hand out its
// controller; that reference ends with the next load. The destructor body runs while the world
// still exists, so the hook errors of the whole test count.
struct GameScene : WorldFixture {
    LogCapture log;

    GameScene() {
        // The menu has no GameManager, so gm() has nothing to return once an exit has led here.
        catalog.add("Menu", [](eng::World& w) { w.create("menu"); });
        catalog.add("GamePlay", &buildGamePlay);
    }
    // Every reference the flow uses is set, so no hook may fail.
    ~GameScene() { EXPECT_EQ(world.hookErrors(), 0u); }

    // Loads the game scene and runs its first frame, where the new visit's start runs.
    GameManager& visit() {
        world.loadSceneNow("GamePlay");
        frames(1);
        return gm();
    }
    // A visit that skips the intro, as every visit but a run's first does.
    GameManager& laterVisit() {
        // Written before the load, because the start reads it in the visit's first frame. It stays
        // set, so a plain visit() later in the test also skips the intro.
        settings.set(keys::Firsttime, 1);
        return visit();
    }
    GameManager& gm() { return *world.findFirst<GameManager>(); }

    // Reads the object's own switch and not its parents', so a button inside a hidden panel can
    // still count as on.
    static bool on(const eng::Ref<eng::Object>& o) { return o->activeSelf(); }
    // True when the whole list is in the given state: with state false, one object left on fails
    // it. An empty list gives true.
    static bool allOn(const eng::RefList<eng::Object>& l, bool state) {
        for (const auto& o : l)
            if (o->activeSelf() != state) return false;
        return true;
    }
    bool playerAt(eng::Vec3 p) { return glm::distance(gm().Police_Player->transform().position(), p) < 1e-3f; }
    eng::MaterialPtr sky() { return world.system<eng::GraphicsSystem>().renderSettings.skybox; }
    int key(eng::IntKey k) const { return settings.get(k); }
};
