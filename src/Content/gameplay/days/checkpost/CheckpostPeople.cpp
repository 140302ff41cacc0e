// Who drives up to the checkpost on days 1 and 4, what their papers say and what their cars hold; and how the shared
// cars and passengers dress for the day.
#include <string>

#include "Content/animations/PeopleAnimations.h"
#include "Content/city/City.h"
#include "Content/gameplay/days/checkpost/Checkpost.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/World.h"
#include "Kits/character/FollowCamera.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::checkpost {

using namespace eng;
using people::Hair;

namespace {

constexpr Color hex(unsigned c) { return Color::hex(c); }
constexpr Color kLight = hex(0xF1C7A5), kTan = hex(0xE0AC7E), kBrownSkin = hex(0xC68A5E), kDark = hex(0x9A6440),
                kDeep = hex(0x6E4529);
constexpr Color kBlack = hex(0x1F1A18), kBrownHair = hex(0x4A3020), kBlond = hex(0xE2C068), kGrey = hex(0xC9C9C9),
                kRed = hex(0xA4452A);

// The paints of the three shared cars, day 1 then day 4, and the slight warm or cool cast on their passengers.
constexpr Color kPaint[3][2] = {
    {hex(0xD9534F), hex(0x2AA198)},
    {hex(0xF2C230), hex(0x8E6BC9)},
    {hex(0x5CB85C), hex(0xF08A24)},
};
constexpr Color kCast[2] = {hex(0xFFF8F0), hex(0xF2F6FF)};

TexturePtr tint(const std::string& name, Color c) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = t->height = 1;
    t->rgba = {uint8_t(c.r * 255), uint8_t(c.g * 255), uint8_t(c.b * 255), 255};
    return t;
}

}  // namespace

// Day 1 brings forged papers: car 1's photo is another man, car 3's passport ran out years ago and his trunk holds
// guns. Day 4 brings the dog's work: drugs in car 1, explosives in car 2, car 3 clean, and car 4's photo is not his.
const std::array<Traveller, 7> kTravellers{{
    {1,
     1,
     "Victor Hale",
     "02.09.1981",
     "11.2031",
     {kLight, kBlond, hex(0x6C8EBF), Hair::Short, false, true, false},
     Cargo::Luggage,
     Cargo::Luggage},
    {1,
     2,
     "Nora Quist",
     "17.04.1996",
     "08.2029",
     {kTan, kBrownHair, hex(0x48A86A), Hair::Ponytail},
     Cargo::Shopping,
     Cargo::Shopping},
    {1,
     3,
     "Otto Brenner",
     "30.01.1949",
     "03.2021",
     {kLight, kGrey, hex(0x8B5A3C), Hair::Short, true},
     Cargo::Weapons,
     Cargo::Weapons},
    {4,
     1,
     "Rico Dane",
     "05.12.2001",
     "06.2030",
     {kBrownSkin, kBlack, hex(0x3B4A6B), Hair::Fringe},
     Cargo::Drugs,
     Cargo::Luggage},
    {4,
     2,
     "Sol Marek",
     "21.07.1977",
     "01.2032",
     {kDeep, kBlack, hex(0x2A2A2E), Hair::None, false, false, true},
     Cargo::Explosives,
     Cargo::Tools},
    {4,
     3,
     "Ida Lorne",
     "09.03.1988",
     "10.2028",
     {kTan, kRed, hex(0x9B59B6), Hair::Bun, false, true},
     Cargo::Luggage,
     Cargo::Shopping},
    {4,
     4,
     "Ansel Roy",
     "14.06.1990",
     "04.2031",
     {kLight, kBlond, hex(0xD9DDE3), Hair::Long},
     Cargo::Tools,
     Cargo::Luggage},
}};

const Traveller& traveller(int day, int car) {
    for (const Traveller& t : kTravellers)
        if (t.day == day && t.car == car) return t;
    return kTravellers[0];
}

// The passenger as he really is. Where a passport is forged (day 1 car 1, day 4 car 4) he is somebody other than his
// photo; everywhere else the photo is his own face.
people::Look passengerLook(int day, int car) {
    const Traveller& t = traveller(day, car);
    people::Look l;
    l.name = "Traveller" + std::to_string(day) + std::to_string(car);
    l.skin = t.photo.skin;
    l.hair = t.photo.hair;
    l.hairStyle = t.photo.hairStyle;
    l.shirt = l.sleeves = t.photo.shirt;
    l.legs = hex(0x34405A);
    l.shoes = l.belt = hex(0x2A2A2E);
    l.hat = l.accent = hex(0xC0392B);
    if (t.photo.beard) l.face = people::Face::Beard;
    if (t.photo.glasses) l.face = people::Face::Glasses;
    if (t.photo.moustache) l.face = people::Face::Moustache;
    if (day == 1 && car == 1) {
        l.skin = kDark, l.hair = kBlack, l.face = people::Face::Moustache;
        l.shirt = l.sleeves = hex(0x7A4E2D);
    }
    if (day == 4 && car == 4) {
        l.skin = kBrownSkin, l.hair = kBrownHair, l.hairStyle = Hair::Short, l.face = people::Face::Beard;
        l.shirt = l.sleeves = hex(0xC0392B);
    }
    if (t.photo.hairStyle == Hair::Ponytail || t.photo.hairStyle == Hair::Bun) l.shoulders = 0.92f;
    return l;
}

Spots spotsOf(const city::CityHandles& city) {
    Spots s;
    s.stop = city.checkpostCarStop->transform().position();
    s.officer = city.checkpostOfficer->transform().position();
    s.booth = s.officer + Vec3(1.6f, 0, 2.0f);
    s.start = s.officer + Vec3(1.4f, 0, -17);
    return s;
}

CarLooks makeLooks(World& w, GameManager& gm) {
    auto& g = w.system<GraphicsSystem>();
    CarLooks looks;
    std::array<std::array<std::string, 2>, 3> cars, people;
    for (size_t i = 0; i < 3; ++i) {
        for (size_t d = 0; d < 2; ++d) {
            const std::string day = d == 0 ? "Day1" : "Day4";
            cars[i][d] = "CheckpostCar" + std::to_string(i + 1) + "_" + day;
            people[i][d] = "CheckpostPassenger" + std::to_string(i + 1) + "_" + day;
            g.addTexture(tint(cars[i][d], kPaint[i][d]));
            g.addTexture(tint(people[i][d], kCast[d]));
        }
        looks.cars[i] = std::make_shared<Material>("CarMaterial" + std::to_string(i + 1), Color(1, 1, 1, 1));
        looks.cars[i]->texture = cars[i][0];
        looks.people[i] = std::make_shared<Material>("CharacterMaterial" + std::to_string(i + 1), Color(1, 1, 1, 1));
        looks.people[i]->texture = people[i][0];
        looks.peopleDay4[i] = people[i][1];
        gm.CarMaterial[i] = looks.cars[i];
        gm.CharacterMaterial[i] = looks.people[i];
    }
    looks.car4 = std::make_shared<Material>("Car4Paint", hex(0x3C6FD8));
    gm.Car1Texture = cars[0], gm.Car2Texture = cars[1], gm.Car3Texture = cars[2];
    gm.Character1Texture = people[0], gm.Character2Texture = people[1], gm.Character3Texture = people[2];
    return looks;
}

void CameraBehind::onEnable() {
    if (camera) camera->snapBehind();
}

void LookSwitch::onEnable() {
    const bool late = material && material->texture == second;
    if (day1) day1->setActive(!late);
    if (day4) day4->setActive(late);
}

}  // namespace game::gameplay::checkpost
