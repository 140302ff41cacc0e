// At the wheel: the chase camera and the controls of the driven vehicle, on the object CarController that is active
// exactly while the player drives. Steering buttons bottom left, the pedals bottom right, the nitro and the siren
// above them, the speed in the middle; the exit button is outside it, on the HUD, and comes with each vehicle.
#include <cmath>
#include <string>

#include "Content/gameplay/HudParts.h"
#include "Content/gameplay/Rig.h"
#include "Content/sounds/SceneSounds.h"
#include "Engine/animation/Animator.h"
#include "Engine/animation/AnimatorController.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"
#include "Kits/car/CarPedals.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/NOSController.h"
#include "Scripts/missions/NitroFinder.h"
#include "Scripts/missions/VehiclePicker.h"

namespace game::gameplay {

using namespace eng;
using screens::Tone;
namespace pal = screens::palette;

namespace {

// The speed of the driven vehicle, in whole kilometres an hour.
struct Speedometer : Component {
    Ref<CarCamera> camera;
    Ref<Label> value;
    void update() override {
        CarPhysics* car = camera ? camera->target.get() : nullptr;
        if (value) value->text = std::to_string(car ? int(std::lround(std::abs(car->speed))) : 0);
    }
};

// The siren: a press starts its wail, the next stops it; it stops by itself when he leaves the vehicle.
struct SirenSwitch : Component {
    Ref<AudioSource> wail;
    Ref<Image> face;
    void Toggle() {
        if (!wail) return;
        if (wail->isPlaying())
            wail->stop();
        else
            wail->play();
    }
    void update() override {
        if (face && wail) face->color = wail->isPlaying() ? pal::red : pal::slate.withAlpha(0.92f);
    }
    void onDisable() override {
        if (wail) wail->stop();
    }
};

// The nitro button glows while its boost runs, as its animator says.
struct BoostGlow : Component {
    Ref<Animator> animator;
    Ref<Image> face;
    void update() override {
        if (!animator || !face) return;
        const bool boosting = animator->currentState() == "Boost";
        const float pulse = 0.5f + 0.5f * std::sin(float(time().real) * 10);
        face->color = boosting ? pal::gold.withAlpha(0.75f + 0.25f * pulse) : pal::blue.withAlpha(0.92f);
    }
};

ControllerPtr nitroStates() {
    auto c = std::make_shared<AnimatorController>();
    for (const char* name : {"Idle", "Boost"}) {
        auto clip = std::make_shared<AnimationClip>(name, true);
        clip->key(0, Pose()).key(1, Pose());
        c->addState(name, clip);
    }
    return c;
}

}  // namespace

void buildDriveHud(Rig& rig) {
    World& w = rig.w;
    auto& audio = w.system<AudioSystem>();
    Object& root = w.create("CarController");
    rig.CarController = &root;

    Object& camObj = w.create("CarCamera", &root);
    auto& lens = camObj.add<Camera>();
    lens.priority = kCarCameraPriority;
    lens.farClip = city::kViewDistance;
    camObj.add<AudioListener>();
    auto& chase = camObj.add<CarCamera>();
    rig.carCamera = &chase;

    Object& hud = screens::canvas(w, "DriveCanvas", 4, &root);
    auto& pedals = root.add<CarPedals>();
    pedals.camera = &chase;
    pedals.left = &holdPad(hud, "SteerLeft", "arrow_back", {0, 1}, {40, 150}, {200, 200}, {"A", "Left"});
    pedals.right = &holdPad(hud, "SteerRight", "arrow_forward", {0, 1}, {270, 150}, {200, 200}, {"D", "Right"});
    pedals.gas = &holdPad(hud, "Gas", "arrow_upward", {1, 1}, {40, 150}, {190, 260}, {"W", "Up"});
    pedals.brake = &holdPad(hud, "Brake", "arrow_downward", {1, 1}, {260, 150}, {170, 200}, {"S", "Down"});
    pedals.handbrake = &holdPad(hud, "Handbrake", "back_hand", {0, 1}, {155, 380}, {130, 130}, {"Space"});

    // The nitro: held, it burns; its press starts the button's cool-down.
    Button& nitro =
        roundButton(hud, "NitroButton", "local_fire_department", {1, 1}, {270, 380}, 140, {}, Tone::Primary);
    nitro.hotkeys = {"Q"};
    Object& nos = nitro.object();
    auto& held = nos.add<PointerEvents>();
    held.hotkeys = {"Q"};
    auto& burn = nos.add<AudioSource>();
    burn.clip = audio.library.get("NitroBurst");
    burn.loop = true;
    burn.volume = 0.6f;
    auto& finder = nos.add<NitroFinder>();
    rig.NF = &finder;
    held.onPointerDown.add("OnNitroDown", [r = Ref<NitroFinder>(&finder)] { r->OnNitroDown(); });
    held.onPointerUp.add("OnNitroUp", [r = Ref<NitroFinder>(&finder)] { r->OnNitroUp(); });
    auto& states = nos.add<Animator>(nitroStates());
    states.play("Idle");
    auto& glow = nos.add<BoostGlow>();
    glow.animator = &states;
    glow.face = nos.get<Image>();
    Object& cooling = screens::panel(nos, "Disabler", pal::night.withAlpha(0.7f), 75);
    screens::icon(cooling, "Icon", "hourglass_empty", pal::mist).object().get<Widget>()->stretch(40, 40, 40, 40);
    cooling.setActive(false);
    auto& cooldown = nos.add<NOSController>();
    cooldown.Disabler = &cooling;
    nitro.onClick.add("NOS", [r = Ref<NOSController>(&cooldown)] { r->NOS(); });

    Button& siren = roundButton(hud, "SirenButton", "campaign", {1, 1}, {440, 395}, 110, {}, Tone::Secondary);
    siren.hotkeys = {"H"};
    auto& wail = siren.object().add<AudioSource>();
    wail.clip = audio.library.get("PoliceSiren");
    wail.loop = true;
    wail.volume = 0.45f;
    auto& toggle = siren.object().add<SirenSwitch>();
    toggle.wail = &wail;
    toggle.face = siren.object().get<Image>();
    siren.onClick.add("Toggle", [r = Ref<SirenSwitch>(&toggle)] { r->Toggle(); });

    Object& dial = screens::panel(hud, "Speedometer", pal::ink.withAlpha(0.8f), 40);
    dial.get<Widget>()->place({0.5f, 1}, {0, 150}, {240, 110});
    Label& speed = screens::text(dial, "Speed", "0", 56, pal::white);
    speed.bold = true;
    speed.object().get<Widget>()->stretch(10, 4, 10, 34);
    screens::text(dial, "Unit", "km/h", 24, pal::mist).object().get<Widget>()->band(1, -36, 30);
    auto& meter = dial.add<Speedometer>();
    meter.camera = &chase;
    meter.value = &speed;

    root.setActive(false);
    rig.VP->CarController = &root;
    rig.VP->NF = &finder;
    rig.GM->NitroBooster = &nos;
}

}  // namespace game::gameplay
