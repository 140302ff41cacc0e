// The officer's powers: the five throws, the laser eyes and the fire, each on MainPlayer with its trigger volume a
// few metres ahead of him, and the templates of what a caught villain, walker or cyclist becomes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Content/gameplay/Rig.h"
#include "Content/gameplay/roadside/Roadside.h"
#include "Content/models/People.h"
#include "Content/showcase/ShowcaseAnimations.h"
#include "Content/showcase/ShowcaseEffects.h"
#include "Engine/animation/Animator.h"
#include "Engine/animation/AnimatorController.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/Baloon_Controller.h"
#include "Scripts/powers/Bubble_Controller.h"
#include "Scripts/powers/Cage_Controller.h"
#include "Scripts/powers/EffectLifetimes.h"
#include "Scripts/powers/Electrify_Controller.h"
#include "Scripts/powers/FireController.h"
#include "Scripts/powers/HandCuffs_Controller.h"
#include "Scripts/powers/LaserController.h"

namespace game::gameplay {

using namespace eng;
namespace fx = showcase::effects;
using powers::Template;

namespace {

// Model numbers run to the walkers' eight; the villains and cyclists use fewer of the same entries.
constexpr int kListLength = people::kWalkerVariants;

// The volume reaches from just behind him to five and a half metres out, so one standing at his side is caught too.
constexpr Vec3 kReach{2.4f, 2.2f, 6};
constexpr Vec3 kReachCentre{0, 1.1f, 2.5f};

// The people's states with the powers' casts added; the fire's cast is the showcase's fire throw under the name the
// fire power plays.
ControllerPtr officerStates() {
    static const ControllerPtr states = [] {
        auto c = std::make_shared<AnimatorController>(*showcase::stageStates());
        c->addState("FireCast", c->find("ThrowFire")->clip);
        return c;
    }();
    return states;
}

std::vector<Template> repeated(const Template& t) { return std::vector<Template>(size_t(kListLength), t); }

using Trap = Object& (*)(World&);
using Person = Object& (*)(World&, int);

// A trap holds a cowering figure; whoever was caught is seen inside it in his own clothes instead: the walker,
// cyclist or villain of number n.
Object& trapWith(World& w, Trap trap, Person person, int n) {
    Object& o = trap(w);
    Object& caught = person(w, n);
    caught.setParent(&o, false);
    if (Object* villain = o.find("Gangster1")) {
        caught.transform().setLocalPosition(villain->transform().localPosition());
        villain->setActive(false);
    }
    Animator* a = caught.find("Model")->get<Animator>();
    a->controller = showcase::stageStates();
    a->play("Scared");
    return o;
}

// One template a number, each built for its own number.
std::vector<Template> numbered(const std::function<Object&(World&, int)>& make) {
    std::vector<Template> list;
    for (int n = 1; n <= kListLength; ++n) list.push_back([make, n](World& w) -> Object& { return make(w, n); });
    return list;
}

// The one caught in each.
std::vector<Template> trapped(Trap trap, Person person) {
    return numbered([trap, person](World& w, int n) -> Object& { return trapWith(w, trap, person, n); });
}

// A body left where the shock caught it, writhing in sparks until its lifetime ends: a walker or villain n.
Object& shockedBody(World& w, Person person, int n) {
    Object& o = w.create("ShockedBody");
    Object& body = person(w, n);
    body.setParent(&o, false);
    Animator* a = body.find("Model")->get<Animator>();
    a->controller = showcase::stageStates();
    a->play("ElectricShock");
    fx::shockSparks(w, body);
    o.add<DestroyLighting>();
    return o;
}

// Someone the cuffs caught, stood with his hands cuffed until its lifetime ends: a gangster or villain n.
Object& cuffedFigure(World& w, Person person, int n) {
    Object& o = w.create("CuffedFigure");
    Object& body = person(w, n);
    body.setParent(&o, false);
    body.find("Model")->get<Animator>()->controller = showcase::stageStates();
    body.find("Model")->get<Animator>()->play("Scared");
    fx::cuffsOn(w, body);
    o.add<Destroygyro>();
    return o;
}

using Effect = Object& (*)(World&, Person, int);

// One template a model number, each showing the villain of that number.
std::vector<Template> villains(Effect effect) {
    return numbered([effect](World& w, int n) -> Object& { return effect(w, &roadside::villainFigure, n); });
}

AudioClipPtr clipNamed(World& w, std::string_view name) {
    const AudioLibrary& clips = w.system<AudioSystem>().library;
    return clips.has(name) ? clips.get(name) : nullptr;
}

// The parts every throw power holds alike: its volume ahead of him, its burst at the hit, its cast sound.
struct ThrowRig {
    BoxCollider* volume;
    ParticleSystem* burst;
    AudioSource* sound;
};

ThrowRig throwRig(World& w, Object& player, const std::string& name) {
    Object& v = w.create(name + "Volume", &player);
    auto& box = v.add<BoxCollider>(kReach, kReachCentre);
    box.setTrigger(true);
    Object& b = w.create(name + "Scatter", &player);
    b.transform().setLocalPosition(kReachCentre);
    auto& burst = b.add<ParticleSystem>();
    burst.playOnAwake = false;
    burst.loop = false;
    burst.duration = 0.4f;
    burst.emissionRate = 0;
    burst.bursts = {{0, 40}};
    burst.shape = EmitShape::Sphere;
    burst.radius = 0.5f;
    burst.startSize = 0.12f;
    burst.startColor = Color::hex(0xFFF4C2);
    burst.startSpeed = {1, 4};
    burst.lifetime = {0.3f, 0.8f};
    return {&box, &burst, &w.create(name + "Sound", &player).add<AudioSource>()};
}

template <class C>
void shared(C& c, Rig& rig, Object& hand, const ThrowRig& parts) {
    c.BTEffect = parts.sound;
    c.ThrowPosition = &hand;
    c.VP = rig.VP;
    c.GM = rig.GM;
}

}  // namespace

void buildPowerKit(Rig& rig) {
    World& w = rig.w;
    Object& player = *rig.MainPlayer;
    Animator& anim = *player.find("Model")->get<Animator>();
    anim.controller = officerStates();

    Object& hand = w.create("ThrowPosition", &player);
    hand.transform().setLocalPosition({0.3f, 1.5f, 0.5f});

    const Template shocked = [](World& x) -> Object& { return shockedBody(x, &people::walker, 1); };
    const Template cuffed = [](World& x) -> Object& { return cuffedFigure(x, &people::gangster, 1); };

    {
        const ThrowRig p = throwRig(w, player, "Baloon");
        auto& c = player.add<Baloon_Controller>();
        c.BaloonCollider = p.volume;
        c.BaloonScatter = p.burst;
        c.EnemyBaloon = trapped(&fx::balloonTrap, &roadside::villainFigure);
        c.CivilBaloon = trapped(&fx::balloonTrap, &people::walker);
        c.GyroBaloon = trapped(&fx::balloonTrap, &people::cyclist);
        c.Baloon_BT = clipNamed(w, "chime");
        c.BaloonEffect_Fab = [](World& x) -> Object& { return fx::balloonBall(x); };
        shared(c, rig, hand, p);
    }
    {
        const ThrowRig p = throwRig(w, player, "Bubble");
        auto& c = player.add<Bubble_Controller>();
        c.BubbleCollider = p.volume;
        c.BubbleScatter = p.burst;
        c.EnemyBubbles = trapped(&fx::bubbleTrap, &roadside::villainFigure);
        c.Bubbles = trapped(&fx::bubbleTrap, &people::walker);
        c.GyroBubble = trapped(&fx::bubbleTrap, &people::cyclist);
        c.BubbleEffect_Fab = [](World& x) -> Object& { return fx::bubbleBall(x); };
        c.Bubble_BT = clipNamed(w, "chime");
        shared(c, rig, hand, p);
    }
    {
        const ThrowRig p = throwRig(w, player, "Cage");
        auto& c = player.add<Cage_Controller>();
        c.CageCollider = p.volume;
        c.CageScatter = p.burst;
        c.EnemyCage = trapped(&fx::cageTrap, &roadside::villainFigure);
        c.CivilCage = trapped(&fx::cageTrap, &people::walker);
        c.GyroCage = trapped(&fx::cageTrap, &people::cyclist);
        c.Cage_BT = clipNamed(w, "DemoCageShut");
        c.CageEffect_Fab = [](World& x) -> Object& { return fx::cageBall(x); };
        shared(c, rig, hand, p);
    }
    {
        const ThrowRig p = throwRig(w, player, "Electrify");
        auto& c = player.add<Electrify_Controller>();
        c.ElectrifyCollider = p.volume;
        c.ElectrifyScatter = p.burst;
        c.CivilElectrify = c.GyroElectrify = repeated(shocked);
        c.EnemyElectrify = villains(shockedBody);
        Object& stick = people::nightStick(w, player);
        fx::electricTip(w, stick);
        stick.setActive(false);
        c.ElectricStick = &stick;
        c.ElectEffect_Fab = [](World& x) -> Object& { return fx::zapBall(x); };
        c.Electric_BT = clipNamed(w, "DemoZap");
        shared(c, rig, hand, p);
    }
    {
        const ThrowRig p = throwRig(w, player, "HandCuffs");
        auto& c = player.add<HandCuffs_Controller>();
        c.HandBox = p.volume;
        c.GyroFab = repeated(cuffed);
        c.EnemyFab = villains(cuffedFigure);
        c.HandThrow = p.burst;
        c.HandCuff_BT = clipNamed(w, "click");
        c.HandCuffEffect_Fab = [](World& x) -> Object& { return fx::cuffsBall(x); };
        shared(c, rig, hand, p);
    }

    // The beam and the fire are boxes ahead of him, tagged as the villains' own components know them.
    const Template skeleton = [](World& x) -> Object& { return fx::skeleton(x, "Skeleton", 4); };
    Object& pointCanvas = w.create("PointCanvas", &player);
    Object& beam = fx::eyeBeams(w, player);
    beam.tag = "LaserEye";
    auto& beamBox = beam.add<BoxCollider>(kReach, kReachCentre);
    beamBox.setTrigger(true);
    beamBox.setEnabled(false);
    beam.setActive(false);
    Object& beamBurst = fx::laserBurst(w, player, kReachCentre);
    beamBurst.setActive(false);
    auto& laser = player.add<LaserController>();
    laser.Skeleton = laser.MonsterSkull = skeleton;
    laser.LaserParticle = &beamBurst;
    laser.Laser = &beam;
    laser.Player = &anim;
    laser.PointCanvas = &pointCanvas;
    laser.GM = rig.GM;

    Object& spotCanvas = w.create("SpotCanvas", &player);
    Object& fire = fx::fireStream(w, player);
    fire.tag = "LaserEye";
    // The stream starts at his chest, so its box is that much lower and nearer.
    auto& fireBox = fire.add<BoxCollider>(kReach, kReachCentre - fire.transform().localPosition() + Vec3(0, 0, 0.45f));
    fireBox.setTrigger(true);
    fireBox.setEnabled(false);
    fire.setActive(false);
    auto& flame = player.add<FireController>();
    flame.Skeleton = flame.SkullSkeleton = skeleton;
    flame.FirePartical = &fire;
    flame.SpotCanvas = &spotCanvas;
    flame.MainPlayer = &anim;
    flame.GM = rig.GM;
}

}  // namespace game::gameplay
