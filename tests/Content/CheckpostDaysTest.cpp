// Days 1 and 4 as the game scene lays them out: every right report can be told by looking (the photo against the
// face at the wheel, the passport's date, what the doors and trunk hold), and the cars and passports that come on
// both days dress for the day that is running.
#include <gtest/gtest.h>

#include <string>

#include "Content/gameplay/days/checkpost/Checkpost.h"
#include "Content/scenes/GamePlay.h"
#include "Engine/scene/WorldFixture.h"
#include "Scripts/missions/GameManager.h"

using namespace eng;
namespace cp = game::gameplay::checkpost;
using people = game::people::Look;

namespace {

// What the player can see of one car, as the five points of the report: drugs, false passport, dangerous items,
// explosives, nothing found.
std::string seen(const cp::Traveller& t) {
    const people face = cp::passengerLook(t.day, t.car);
    const bool otherFace = face.skin != t.photo.skin || face.hair != t.photo.hair ||
                           face.hairStyle != t.photo.hairStyle || face.shirt != t.photo.shirt;
    const int month = std::stoi(std::string(t.validUntil).substr(0, 2));
    const int year = std::stoi(std::string(t.validUntil).substr(3));
    const bool outOfDate = year * 12 + month < 2026 * 12 + 5;  // today is in May 2026
    auto holds = [&](cp::Cargo c) { return t.trunk == c || t.cabin == c; };
    std::string points = {holds(cp::Cargo::Drugs) ? '1' : '0', otherFace || outOfDate ? '1' : '0',
                          holds(cp::Cargo::Weapons) ? '1' : '0', holds(cp::Cargo::Explosives) ? '1' : '0'};
    points += points == "0000" ? '1' : '0';
    return points;
}

}  // namespace

TEST(CheckpostDays, EveryRightReportCanBeSeen) {
    // The game's answer key, car by car.
    struct Case {
        int day, car;
        const char* report;
    };
    const Case key[] = {
        {1, 1, "01000"}, {1, 2, "00001"}, {1, 3, "01100"}, {4, 1, "10000"},
        {4, 2, "00010"}, {4, 3, "00001"}, {4, 4, "01000"},
    };
    for (const Case& c : key) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " car " << c.car);
        EXPECT_EQ(seen(cp::traveller(c.day, c.car)), c.report);
    }
}

struct CheckpostScene : ::testing::Test, WorldFixture {
    GameManager* gm = nullptr;
    void SetUp() override {
        game::buildGamePlay(world);
        gm = world.findAll<GameManager>(true).front();
    }
    // The look that the day's start puts on the shared materials.
    void wear(size_t look) {
        std::array<std::string, 2>* people[] = {&gm->Character1Texture, &gm->Character2Texture, &gm->Character3Texture};
        for (size_t i = 0; i < 3; ++i) gm->CharacterMaterial[i]->texture = (*people[i])[look];
    }
    // The name of the shown passenger figure in an arrival object's car.
    static std::string passenger(const Ref<Object>& arrival) {
        for (Object* o : arrival->find("Car")->children())
            if (o->name.rfind("Traveller", 0) == 0 && o->activeSelf()) return o->name;
        return "";
    }
};

TEST_F(CheckpostScene, TheSharedCarsAndPassportsDressForTheDay) {
    for (size_t look : {0u, 1u}) {
        SCOPED_TRACE(look == 0 ? "day 1" : "day 4");
        const char day = look == 0 ? '1' : '4';
        wear(look);
        gm->Carcut2->setActive(true);
        gm->Car3Cut->setActive(true);
        EXPECT_EQ(passenger(gm->Carcut2), std::string("Traveller") + day + "2");
        EXPECT_EQ(passenger(gm->Car3Cut), std::string("Traveller") + day + "3");
        gm->Passport2->setActive(true);
        EXPECT_EQ(gm->Passport2->find(look == 0 ? "Day1Page" : "Day4Page")->activeInHierarchy(), true);
        EXPECT_EQ(gm->Passport2->find(look == 0 ? "Day4Page" : "Day1Page")->activeInHierarchy(), false);
        gm->Carcut2->setActive(false);
        gm->Car3Cut->setActive(false);
        gm->Passport2->setActive(false);
    }
    // Day 4's cars are their own, with their own passengers; day 1 never calls a fourth.
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(gm->SuspectCar[i], gm->Day4SuspectCar[i]);
    EXPECT_EQ(gm->SuspectCar[3], gm->Day4SuspectCar[3]);
}
