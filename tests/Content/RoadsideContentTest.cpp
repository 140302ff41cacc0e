// The eight roadside scenes as the game builds them, in the game scene: each is the kind its number promises with
// every part its story needs; its stand-in wakes a fighter who really fights; a power or the fire brings him down
// and the scene finishes; the red magician's beam stops and removes a car in its path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Content/gameplay/roadside/Roadside.h"
#include "Content/gameplay/roadside/RoadsideParts.h"
#include "Content/scenes/GamePlay.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/WorldFixture.h"
#include "Kits/character/ThirdPersonController.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/Car_Referencer.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/Markers.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/AIGangsterDeath.h"
#include "Scripts/powers/Baloon_Controller.h"
#include "Scripts/powers/Cage_Controller.h"
#include "Scripts/powers/CivilBubbleController.h"
#include "Scripts/powers/Electrify_Controller.h"
#include "Scripts/powers/FireController.h"
#include "Scripts/powers/GangDead_Laser.h"
#include "Scripts/powers/GirlScript.h"
#include "Scripts/powers/HandCuffs_Controller.h"
#include "Scripts/powers/HealthAttack.h"
#include "Scripts/powers/LaserBeam.h"
#include "Scripts/powers/LaserController.h"
#include "Scripts/powers/MonsterBubble.h"
#include "Scripts/powers/MonsterBubbleAxe.h"
#include "Scripts/powers/PowerHits.h"
#include "Scripts/powers/VillianDethrone.h"
#include "Settings/Keys.h"

using namespace eng;
namespace roadside = game::gameplay::roadside;

namespace {

enum class Kind { Gangster, Sword, Axe };

// The alerts promise monsters at 1, 2, 5, 7 and 8 and gangsters at 3, 4 and 6.
constexpr Kind kKinds[roadside::kVillainModels] = {Kind::Axe, Kind::Sword,    Kind::Gangster, Kind::Gangster,
                                                   Kind::Axe, Kind::Gangster, Kind::Sword,    Kind::Axe};

// What a controller of any kind holds, read the same way.
struct Parts {
    Ref<Animator> villain;
    std::vector<Ref<Animator>> civilians;
    Ref<Object> dummy, detector, c1, c4;
};

template <class C>
Parts partsOf(const C& c) {
    Parts p{c.Villian, {c.C1, c.C2, c.C3, c.C4}, c.DummyVillian, c.Detector, c.C1Object, c.C4Object};
    if constexpr (!std::is_same_v<C, CivilBubbleController>) p.civilians.push_back(c.C5);
    return p;
}

struct GameScene : WorldFixture {
    GameManager* gm = nullptr;
    Object* officer = nullptr;
    VehiclePicker* vp = nullptr;

    GameScene() {
        // Straight into free roam, the gang boss already met.
        settings.set(keys::Firsttime, 1);
        settings.set(keys::GangsterhasPassed, 1);
        game::buildGamePlay(world);
        frames(2);
        gm = world.findAll<GameManager>(true).front();
        officer = gm->MainPlayer.get();
        vp = world.findAll<VehiclePicker>(true).front();
        // On open ground, where nothing stands in a fighter's way.
        officer->transform().setPosition(world.findByName("PlayerRestLocation")->transform().position());
        frames(2);
    }

    // Scene n facing the way the officer looks, its villain `ahead` metres in front of him.
    Object& spawn(int n, float ahead) {
        const Transform& t = officer->transform();
        const Vec3 at =
            t.position() + t.forward() * (ahead - roadside::kVillainSpot.z) - t.right() * roadside::kVillainSpot.x;
        return world.spawn(roadside::scenes()[size_t(n - 1)], at, t.rotation());
    }

    Parts parts(Object& root) {
        if (auto* c = root.get<CivilBubbleController>()) return partsOf(*c);
        if (auto* c = root.get<MonsterBubble>()) return partsOf(*c);
        return partsOf(*root.get<MonsterBubbleAxe>());
    }
    float health() { return officer->get<ThirdPersonController>()->currentHealth(); }
};

struct Roadside : ::testing::Test, GameScene {};

const Mesh* torsoOf(const Object& figure) {
    const Object* torso = figure.find("Model/Hips/Torso");
    const MeshRenderer* r = torso ? torso->get<MeshRenderer>() : nullptr;
    return r ? r->mesh.get() : nullptr;
}

}  // namespace

TEST_F(Roadside, EachSceneIsTheKindItsNumberPromisesWithEveryPartInPlace) {
    ASSERT_EQ(roadside::scenes().size(), size_t(roadside::kVillainModels));
    int timed = 0, beams = 0;
    for (int n = 1; n <= roadside::kVillainModels; ++n) {
        SCOPED_TRACE("scene " + std::to_string(n));
        Object& root = spawn(n, 40 + 12.0f * float(n));
        const Kind kind = kKinds[n - 1];
        EXPECT_TRUE(root.get<ComponentFinder>());
        EXPECT_EQ(root.get<CivilBubbleController>() != nullptr, kind == Kind::Gangster);
        EXPECT_EQ(root.get<MonsterBubble>() != nullptr, kind == Kind::Sword);
        EXPECT_EQ(root.get<MonsterBubbleAxe>() != nullptr, kind == Kind::Axe);
        const Parts p = parts(root);
        ASSERT_TRUE(p.villain && p.dummy && p.detector && p.c1 && p.c4);
        ASSERT_EQ(p.civilians.size(), kind == Kind::Gangster ? 4u : 5u);
        for (const Ref<Animator>& c : p.civilians) {
            ASSERT_TRUE(c);
            // On the ground and close by.
            const Object& person = *c->object().parent();
            const Vec3 local = root.transform().inverseTransformPoint(person.transform().position());
            EXPECT_NEAR(local.y, 0, 1e-3);
            EXPECT_LT(std::abs(local.x), 1.0f);
            EXPECT_LT(glm::length(local), 3.0f);
            // Reacts as a walker does, but no power aimed at the villain is spent on him.
            EXPECT_EQ(person.get<GirlScript>()->type, 1);
            EXPECT_EQ(powers::targetOf(*person.get<CapsuleCollider>()), powers::Target::None);
        }
        EXPECT_EQ(p.c1.get(), p.civilians[0]->object().parent());
        EXPECT_EQ(p.c4.get(), p.civilians[3]->object().parent());

        // The fighter: hidden, not under his stand-in, known to the powers by tag, layer and model number, and his
        // hooks name this scene.
        Object& fighter = *p.villain->object().parent();
        EXPECT_FALSE(fighter.activeSelf());
        EXPECT_FALSE(p.dummy->activeSelf());
        EXPECT_FALSE(p.detector->activeSelf());
        for (const Object* o = &fighter; o; o = o->parent()) EXPECT_NE(o, p.dummy.get());
        EXPECT_TRUE(fighter.compareTag("Enemy"));
        EXPECT_EQ(fighter.layerName(), "Enemy");
        EXPECT_EQ(torsoOf(fighter), torsoOf(*p.dummy));
        if (kind == Kind::Gangster) {
            ASSERT_TRUE(fighter.get<AIGangsterDeath>());
            EXPECT_EQ(fighter.get<AIGangsterDeath>()->MIndex, n);
            EXPECT_EQ(fighter.get<AIGangsterDeath>()->CB.get(), root.get<CivilBubbleController>());
            EXPECT_EQ(fighter.get<GangDead_Laser>()->CV.get(), root.get<CivilBubbleController>());
        } else {
            ASSERT_TRUE(fighter.get<AIMonsterDeath>());
            EXPECT_EQ(fighter.get<AIMonsterDeath>()->MIndex, n);
            EXPECT_EQ(fighter.get<AIMonsterDeath>()->MB.get(), root.get<MonsterBubbleAxe>());
            if (kind == Kind::Axe)
                EXPECT_EQ(fighter.get<MonsterDead_Laser>()->Bubble.get(), root.get<MonsterBubbleAxe>());
            else
                EXPECT_EQ(fighter.get<SwordMonsterFeafLaser>()->Bubble.get(), root.get<MonsterBubble>());
        }
        timed += fighter.get<VillianDethrone>() != nullptr;
        beams += int(root.getAllInChildren<LaserBeam>(true).size());
        // A caught villain is seen in the trap as himself.
        Object& trap = world.spawn(officer->get<Baloon_Controller>()->EnemyBaloon[size_t(n - 1)], Vec3(0), Quat());
        bool himself = false;
        for (const MeshRenderer* r : trap.getAllInChildren<MeshRenderer>(true))
            himself |= r->mesh.get() == torsoOf(fighter);
        EXPECT_TRUE(himself);
    }
    EXPECT_EQ(timed, 1);
    EXPECT_EQ(beams, 1);
}

// Each stand-in stays idle while the officer keeps off, gives way to its fighter when he walks up, and the fighter
// does him harm: shots, blades or magic.
TEST(RoadsideFighters, EachStandInWakesItsFighterWhenTheOfficerWalksUpAndTheFighterHurtsHim) {
    for (int n = 1; n <= roadside::kVillainModels; ++n) {
        SCOPED_TRACE("scene " + std::to_string(n));
        GameScene g;
        // What the magicians' volumes hurt: the officer's side of their attacks.
        if (!g.officer->get<HealthAttack>())
            g.officer->add<HealthAttack>().VThree = g.officer->get<ThirdPersonController>();
        Object& root = g.spawn(n, 12);
        const Parts p = g.parts(root);
        Object& fighter = *p.villain->object().parent();
        g.seconds(3.2);
        EXPECT_TRUE(p.dummy->activeInHierarchy() && p.dummy->find("Model")->activeSelf());
        EXPECT_TRUE(p.detector->activeSelf());
        EXPECT_FALSE(fighter.activeSelf());
        const float before = g.health();
        Transform& t = g.officer->transform();
        t.setPosition(t.position() + t.forward() * 8.0f);
        g.frames(3);
        EXPECT_FALSE(p.dummy->activeInHierarchy() && p.dummy->find("Model")->activeSelf());
        EXPECT_FALSE(p.detector->activeSelf());
        EXPECT_TRUE(fighter.activeSelf());
        g.seconds(10);
        EXPECT_LT(g.health(), before);
    }
}

namespace {

struct Catch {
    int scene;
    const char* power;
    bool reports;
};

void cast(Object& officer, const std::string& power) {
    if (power == "balloon") officer.get<Baloon_Controller>()->BaloonEntity();
    if (power == "cage") officer.get<Cage_Controller>()->CageEntity();
    if (power == "shock") officer.get<Electrify_Controller>()->ElectrifyEntity();
    if (power == "cuffs") officer.get<HandCuffs_Controller>()->ArrestEntity();
    if (power == "fire") officer.get<FireController>()->PlayerFire();
    if (power == "laser") officer.get<LaserController>()->PlayerLaser();
}

}  // namespace

// Whatever brings him down, the scene cheers and goes; the gangster and axe-monster scenes report the fall, the
// sword-monster scene does not. A burnt axe monster reports too.
TEST(RoadsideFalls, APowerOrTheFireBringsEachKindOfVillainDownAndHisSceneFinishes) {
    const Catch cases[] = {
        {3, "balloon", true}, {6, "laser", true}, {2, "cage", false},   {1, "shock", true},
        {1, "fire", true},    {5, "cuffs", true}, {8, "balloon", true},
    };
    for (const Catch& c : cases) {
        SCOPED_TRACE(std::string(c.power) + " on scene " + std::to_string(c.scene));
        GameScene g;
        ASSERT_TRUE(g.vp->PlayerWalking && g.vp->isAvailable);
        Object& root = g.spawn(c.scene, 4);
        Ref<Object> scene(&root);
        const Parts p = g.parts(root);
        Ref<Object> fighter(p.villain->object().parent());
        // Awake as soon as his stand-in shows, 2 s or 3 s in.
        for (int f = 0; f < 240 && !fighter->activeSelf(); ++f) g.frames(1);
        ASSERT_TRUE(fighter->activeSelf());
        g.frames(10);
        cast(*g.officer, c.power);
        for (int f = 0; f < 180 && fighter; ++f) g.frames(1);
        EXPECT_FALSE(fighter);
        EXPECT_EQ(p.civilians[1]->currentState(), "ClapHands");
        EXPECT_FALSE(p.c1->activeSelf());
        EXPECT_EQ(!g.vp->isAvailable, c.reports);
        g.seconds(c.reports ? 12.1 : 10.1);
        EXPECT_FALSE(scene);
    }
}

// The red magician's beam sweeps the road beside him: a traffic car it rests on, in the near lane on one side or
// the far lane on the other, is gone two seconds later.
TEST_F(Roadside, TheRedMagiciansBeamRemovesTrafficCarsOnEitherSideOfHim) {
    Object& root = spawn(8, 30);
    seconds(3.2);
    LaserBeam* beam = root.getAllInChildren<LaserBeam>(true).front();
    ASSERT_TRUE(beam->object().activeInHierarchy());
    struct Parked {
        Ref<Object> car;
        float side;
        double touched = -1, gone = -1;
    };
    std::vector<Parked> cars;
    for (Object* o : world.findAllByTag("Car")) {
        auto* health = o->get<Car_Referencer>();
        if (!health || cars.size() == 2) continue;
        EXPECT_GE(health->CarHealth, 92);
        // Held where it is put: the test parks it.
        o->get<TrafficCar>()->setEnabled(false);
        cars.push_back({o, cars.empty() ? -3.5f : 6.5f});
    }
    ASSERT_EQ(cars.size(), 2u);
    const Transform& t = root.transform();
    const Vec3 spot = t.transformPoint(roadside::kVillainSpot);
    for (Parked& p : cars) {
        p.car->transform().setPositionAndRotation(spot + t.right() * p.side - Vec3(0, 0.2f, 0), t.rotation());
    }
    for (int f = 0; f < 60 * 10; ++f) {
        frames(1);
        for (Parked& p : cars)
            if (p.touched < 0 && p.car && p.car->get<Car_Referencer>()->CarHealth < 100) p.touched = world.time().game;
        for (Parked& p : cars)
            if (p.gone < 0 && !p.car) p.gone = world.time().game;
        if (!cars[0].car && !cars[1].car) break;
    }
    for (const Parked& p : cars) {
        SCOPED_TRACE(p.side);
        EXPECT_GE(p.touched, 0);
        EXPECT_NEAR(p.gone - p.touched, 2, 0.05);
    }
}
