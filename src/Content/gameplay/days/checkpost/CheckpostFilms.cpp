// The openings of the checkpost days. Day 1's film is the officer's briefing over the radio, laid over the post
// itself: the line of cars, the passport against the face at the wheel, the open trunk, the talk, the checklist and
// the scanner waiting by the kerb. Day 4 opens on one still look at the post, with its dog on duty.
#include <string>

#include "Content/city/City.h"
#include "Content/gameplay/days/checkpost/Checkpost.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/models/People.h"
#include "Content/models/Vehicles.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::checkpost {

using namespace eng;
using intro::cutCamera;
using intro::Stage;

namespace {

// The HUD stays away while a day's opening plays, whichever start brought the day; the end of the opening brings
// it back.
struct HudAway : Component {
    Ref<Object> hud;
    void update() override {
        if (hud && hud->activeSelf()) hud->setActive(false);
    }
};

struct Film {
    Object& root;
    Stage stage;
};

Film film(Rig& rig, Object& parent, const char* name, float length) {
    World& w = rig.w;
    Object& root = w.create(name, &parent);
    auto& cut = root.add<Timeline>();
    cut.duration = length;
    Camera& camera = cutCamera(w, root);
    showCaptions(rig, cut);
    root.add<HudAway>().hud = rig.GameUI;
    root.setActive(false);
    return {root, Stage{w, *rig.city, root, cut, camera}};
}

// A car of the film parked or rolling in the lane, with its driver.
Object& filmCar(Rig& rig, Stage& s, Object& set, int day, int slot, const CarLooks& looks, Vec3 at) {
    const MaterialPtr paint = slot <= 3 ? looks.cars[size_t(slot - 1)] : looks.car4;
    Object& car = lineCar(rig.w, set, slot, paint, rig.city->materials, &traveller(day, slot));
    car.transform().setPosition(at);
    seatedPassenger(rig.w, car, day, slot, looks);
    (void)s;
    return car;
}

void speak(Stage& s, const char* clip, const char* words, float start, float end) {
    s.say(clip, start);
    s.cut.caption(words, start, end);
}

}  // namespace

void buildCheckpostFilms(Rig& rig, Object& root, const CarLooks& looks) {
    World& w = rig.w;
    const Spots at = spotsOf(*rig.city);
    const Vec3 stop = at.stop;

    Film opening = film(rig, root, "Day1Opening", 76.5f);
    Stage& s = opening.stage;

    // 0-9: the avenue from above, the checkpost at the city's gate.
    {
        s.set("Film_Gate", 0, 9);
        s.shot(0, 9, {{0, stop + Vec3(-30, 28, -70), stop + Vec3(0, 0, 0)}, {9, stop + Vec3(-16, 14, -34), stop}});
        speak(s, "Film1", "Sheriff: Officer, you are on the northern checkpost today.", 1, 5);
        speak(s, "Film2", "Every car that leaves the city stops at this barrier.", 5.2f, 8.8f);
    }
    // 9-19: three cars in the lane, the first under the scanner arch.
    {
        Object& set = s.set("Film_Line", 9, 19);
        for (int i = 0; i < 3; ++i) {
            Object& car = filmCar(rig, s, set, 1, i + 1, looks, stop + Vec3(0, 0, -7.5f * float(i)));
            (void)car;
        }
        s.shot(9, 19,
               {{0, stop + Vec3(-7, 5, 11), stop + Vec3(0, 1, -8)},
                {10, stop + Vec3(-6, 2.8f, 1), stop + Vec3(0, 0.9f, -12)}});
        speak(s, "Film3", "A line of cars is coming. Check each one before you let it go.", 9.5f, 14);
        speak(s, "Film4", "The scanner warns of forged papers on this road.", 14.3f, 18.8f);
    }
    // 19-31: the passport: is that the face at the wheel? And is it still valid?
    {
        Object& set = s.set("Film_Passport", 19, 31);
        filmCar(rig, s, set, 1, 2, looks, stop);
        Object& guard = s.place(people::officer(w), set, at.officer, -90);
        s.act(guard, "Talk", 19.5f);
        const Vec3 face = stop + Vec3(0.4f, 1.32f, 0.3f);
        s.shot(19, 25,
               {{0, at.officer + Vec3(1.2f, 2.0f, -1.6f), face}, {6, at.officer + Vec3(0.8f, 1.9f, -1.0f), face}});
        s.shot(25, 31, {{0, face + Vec3(1.4f, 0.1f, 0.6f), face}, {6, face + Vec3(1.1f, 0.05f, 0.2f), face}});
        speak(s, "Film5", "Open the passport. Hold the photo against the face at the wheel.", 19.5f, 25);
        speak(s, "Film6", "And read the date: a passport that ran out is no good.", 25.3f, 30.8f);
    }
    // 31-43: doors and trunk open on what is inside.
    {
        Object& set = s.set("Film_Trunk", 31, 43);
        Object& car = filmCar(rig, s, set, 1, 3, looks, stop);
        Ref<Animator> hinges = car.get<Animator>();
        s.cut.signal(32, "trunk", [hinges] { hinges->play("Car3Opentrunk"); });
        s.cut.signal(37, "doors", [hinges] { hinges->play("Car3DoorOpen"); });
        s.shot(31, 37,
               {{0, stop + Vec3(3.5f, 2.8f, -6.5f), stop + Vec3(0, 0.8f, -1.8f)},
                {6, stop + Vec3(2.6f, 2.6f, -5.0f), stop + Vec3(0, 0.8f, -1.8f)}});
        s.shot(37, 43,
               {{0, stop + Vec3(4.0f, 1.9f, -1.5f), stop + Vec3(0.5f, 0.7f, -0.3f)},
                {6, stop + Vec3(3.4f, 1.7f, 0.0f), stop + Vec3(0.5f, 0.7f, -0.3f)}});
        speak(s, "Film7", "Open the trunk and the doors. What is inside shows.", 31.5f, 36.8f);
        speak(s, "Film8", "Drugs, weapons, explosives: look before you tick.", 37.3f, 42.8f);
    }
    // 43-53: the talk with the driver.
    {
        Object& set = s.set("Film_Talk", 43, 53);
        filmCar(rig, s, set, 1, 1, looks, stop);
        Object& guard = s.place(people::officer(w), set, at.officer, -90);
        s.act(guard, "Talk", 43.5f);
        const Vec3 face = stop + Vec3(0.4f, 1.32f, 0.3f);
        s.shot(43, 53,
               {{0, at.officer + Vec3(1.8f, 2.1f, 2.2f), face}, {10, at.officer + Vec3(1.2f, 1.9f, 1.2f), face}});
        speak(s, "Film9", "Talk with the driver. Ask where he is going.", 43.5f, 48);
        speak(s, "Film10", "Then tick the checklist and send your report.", 48.3f, 52.8f);
    }
    // 53-64: the five points of the report, over a trunk that holds one of them.
    {
        Object& set = s.set("Film_Report", 53, 64);
        Object& car = filmCar(rig, s, set, 4, 1, looks, stop);
        Ref<Animator> hinges = car.get<Animator>();
        s.cut.signal(53.2f, "trunk", [hinges] { hinges->play("TrunkOpen"); });
        s.shot(53, 64,
               {{0, stop + Vec3(2.8f, 2.9f, -5.5f), stop + Vec3(0, 0.8f, -1.8f)},
                {11, stop + Vec3(-2.4f, 3.1f, -5.0f), stop + Vec3(0, 0.8f, -1.6f)}});
        speak(s, "Film11", "Drugs, false passport, dangerous items, explosives, or nothing found.", 53.5f, 58.8f);
        speak(s, "Film12", "A wrong report costs a 20 coin fine. On the last car it costs the day.", 59.4f, 64.0f);
    }
    // 64-76.5: the scanner by the kerb, glowing, and the post behind it.
    {
        Object& set = s.set("Film_Scanner", 64, 76.5f);
        const Vec3 pickup = at.officer + Vec3(1.6f, 0, -9);
        MeshBuilder b("FilmScanner");
        b.cylinder(0.22f, 0.26f, 0.8f, 8, Color::hex(0x8C96A3), place(pickup + Vec3(0, 0.4f, 0)));
        b.box({0.22f, 0.08f, 0.36f}, Color::hex(0xF2C94C), place(pickup + Vec3(0, 0.9f, 0), {0, 20, 0}), 0.03f);
        w.create("Device", &set).add<MeshRenderer>(b.build(), rig.city->materials.lit);
        s.shot(64, 70,
               {{0, pickup + Vec3(-1.5f, 1.5f, -2.0f), pickup + Vec3(0, 0.9f, 0)},
                {6, pickup + Vec3(-1.1f, 1.6f, -1.3f), pickup + Vec3(0, 0.9f, 0)}});
        s.shot(70, 76.5f,
               {{0, pickup + Vec3(-1.4f, 2.2f, -4.0f), pickup + Vec3(0, 0.9f, 0)},
                {6.5f, pickup + Vec3(-1.8f, 3.2f, -7.5f), at.officer + Vec3(0, 1.2f, 0)}});
        speak(s, "Film13", "First pick up the scanner by the kerb, then walk to the booth.", 64.6f, 70);
        speak(s, "Film14", "Good luck, officer. Over.", 70.5f, 76);
    }
    rig.dayCutScenes[0] = &opening.root;

    // Day 4: a moment on the post, the dog by the booth.
    Film still = film(rig, root, "Day4Opening", 0.1f);
    still.stage.shot(0, 0.1f, {{0, stop + Vec3(7, 3.2f, -9), at.booth}, {0.1f, stop + Vec3(7, 3.2f, -9), at.booth}});
    rig.dayCutScenes[3] = &still.root;
}

}  // namespace game::gameplay::checkpost
