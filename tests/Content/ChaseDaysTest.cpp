// The ways of days 2 and 3, as the game scene lays them out: a day is unwinnable if its marked line runs through a
// closed street or misses its goal, and lost at once if the truck's road never reaches the getaway.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Content/scenes/GamePlay.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/WorldFixture.h"
#include "Kits/car/CarAIDriver.h"
#include "Scripts/missions/GameManager.h"

using namespace eng;

namespace {

// Every clip the recipes make, so that the scene's sources find theirs.
void addRecipeClips(AudioLibrary& library) {
    const auto folder = std::filesystem::path(__FILE__).parent_path() / "../../src/Content/sounds";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string name;
            if (!(words >> name) || name[0] == '#') continue;
            auto clip = std::make_shared<AudioClip>();
            clip->name = name;
            library.add(clip);
        }
    }
}

// Whether `p` lies inside the trigger box, grown by `margin` across the ground.
bool inside(const BoxCollider& box, Vec3 p, float margin = 0) {
    const Vec3 local = box.transform().inverseTransformPoint(p) - box.center();
    const Vec3 half = box.size() * 0.5f + Vec3(margin, 0, margin);
    return std::abs(local.x) <= half.x && std::abs(local.z) <= half.z;
}

// The points of a line, every metre along it, at road height.
std::vector<Vec3> along(const LineRenderer& line) {
    std::vector<Vec3> out;
    for (size_t i = 1; i < line.positions.size(); ++i) {
        const Vec3 a = line.positions[i - 1], b = line.positions[i];
        const int steps = std::max(1, int(glm::distance(a, b)));
        for (int k = 0; k < steps; ++k) out.push_back(glm::mix(a, b, float(k) / float(steps)) * Vec3(1, 0, 1));
    }
    return out;
}

class ChaseDays : public ::testing::Test, public WorldFixture {
protected:
    GameManager* gm = nullptr;
    void SetUp() override {
        addRecipeClips(world.system<AudioSystem>().library);
        game::buildGamePlay(world);
        gm = world.findAll<GameManager>(true).front();
    }
    const BoxCollider& box(const Ref<Object>& o) { return *o->get<BoxCollider>(); }
    // The days' objects are off until their day: found among the inactive too.
    template <class T>
    Object* named(std::string_view name) {
        for (T* c : world.findAll<T>(true))
            if (c->object().name == name) return &c->object();
        return nullptr;
    }
    std::vector<BoxCollider*> closures() {
        std::vector<BoxCollider*> out;
        for (BoxCollider* b : world.findAll<BoxCollider>(true))
            if (b->object().compareTag("FailCollider")) out.push_back(b);
        return out;
    }
};

}  // namespace

TEST_F(ChaseDays, EachLegOfTheMarkedRouteReachesItsGoalAndKeepsClearOfTheClosedStreets) {
    ASSERT_GE(closures().size(), 4u);
    struct Leg {
        Ref<Object> line, goal;
    };
    for (const Leg& leg :
         {Leg{gm->Day3_Route1, named<BoxCollider>("D3")}, Leg{gm->Day3_Route2, named<BoxCollider>("D3FinalCol")}}) {
        ASSERT_TRUE(leg.line && leg.goal);
        const auto& line = *leg.line->get<LineRenderer>();
        ASSERT_GE(line.positions.size(), 2u) << leg.line->name;
        EXPECT_TRUE(inside(box(leg.goal), line.positions.back())) << leg.line->name << " ends outside its goal";
        // A car's half width beside the line still misses every barrier.
        for (Vec3 p : along(line))
            for (BoxCollider* closed : closures())
                ASSERT_FALSE(inside(*closed, p, 1.2f))
                    << leg.line->name << " runs through a closed street at " << p.x << ", " << p.z;
    }
}

TEST_F(ChaseDays, TheTrucksRoadEndsInItsGetawayAndTheRedLineShowsThatRoad) {
    Object* truck = named<CarAIDriver>("StolenTruck");
    ASSERT_TRUE(truck);
    const auto& driver = *truck->get<CarAIDriver>();
    ASSERT_GE(driver.route.size(), 2u);
    EXPECT_TRUE(driver.temporaryStop) << "the truck must wait until he is at the wheel";
    EXPECT_TRUE(inside(box(named<BoxCollider>("Day2trr")), driver.route.back()));
    const auto& line = *gm->Day2_Route->get<LineRenderer>();
    EXPECT_LT(glm::distance(line.positions.back() * Vec3(1, 0, 1), driver.route.back() * Vec3(1, 0, 1)), 1.0f);
}
