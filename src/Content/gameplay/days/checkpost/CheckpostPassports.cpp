// The passports: a blue cover opened on a cream page, the photo on the left and the holder's details on the right.
// A forged one is only ever told by looking: its photo is somebody else, or its date has run out.
#include <string>

#include "Content/gameplay/days/checkpost/CheckpostScreens.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::checkpost {

using namespace eng;
using screens::Tone;
namespace pal = screens::palette;

namespace {

constexpr Color kCover = Color::hex(0x1F3B73), kPage = Color::hex(0xF4EBD6), kInk = Color::hex(0x2B2F3A),
                kFaint = Color::hex(0x8A8270), kPhotoBack = Color::hex(0xCFE0EE), kFeature = Color::hex(0x2B2420);

// Places one shape by its centre, measured from the middle of the parent with y growing downwards:
// the hair sits at -98, the mouth at 40. Raycasts are off so the decoration never takes a pointer
// hit.
Object& blob(Object& parent, const char* name, Color c, Vec2 centre, Vec2 size, float radius) {
    Object& o = screens::panel(parent, name, c, radius);
    o.get<Widget>()->place({0.5f, 0.5f}, centre, size);
    o.get<Image>()->raycastTarget = false;
    return o;
}

// Lays one holder's page over the passport's inner panel. The photo spans x 56 to 356 and the text
// column starts at 400. Pages for different holders share the same space, so the caller must keep
// all but one inactive.
Object& page(Rig& rig, Object& passport, const std::string& name, const Traveller& t) {
    (void)rig;
    Object& p = screens::area(passport, name);
    Object& frame = screens::panel(p, "Photo", kPhotoBack, 12);
    frame.get<Widget>()->place({0, 0.5f}, {56, 10}, {300, 380});
    portrait(frame, t.photo);
    struct Row {
        const char *label, *value;
    };
    const Row rows[] = {{"Name", t.who}, {"Born", t.born}, {"Valid until", t.validUntil}};
    // Each row takes 104 units, a small label with its value 36 below. The three rows start at
    // 120, 224 and 328, which leaves y at 432 for the number line.
    float y = 120;
    for (const Row& r : rows) {
        Label& l = screens::text(p, std::string(r.label) + "Label", r.label, screens::kSmall, kFaint, TextAlign::Left);
        l.object().get<Widget>()->place({0, 0}, {400, y}, {500, 36});
        Label& v = screens::text(p, r.label, r.value, screens::kBody + 4, kInk, TextAlign::Left);
        v.bold = true;
        v.object().get<Widget>()->place({0, 0}, {400, y + 36}, {560, 52});
        y += 104;
    }
    // Derived from day and car, so a holder's number is the same on every build: day 1 car 1 gives
    // 401157, day 4 car 4 gives 404268.
    const std::string number = "No. BE" + std::to_string(400120 + t.day * 1000 + t.car * 37);
    screens::text(p, "Number", number, screens::kSmall, kFaint, TextAlign::Left)
        .object()
        .get<Widget>()
        ->place({0, 0}, {400, y + 4}, {500, 36});
    return p;
}

}  // namespace

// Shapes are added back to front, so the order of calls decides what covers what. Sizes are fixed,
// not scaled to the frame: they suit the 300 by 380 photo of page(), where the shoulders end at
// 186 of the 190 below centre.
void portrait(Object& frame, const Photo& f) {
    using people::Hair;
    const bool longHair = f.hairStyle == Hair::Long || f.hairStyle == Hair::Ponytail;
    // Wider than the head, 196 against 150, so 23 units of hair show on either side once the head
    // covers the middle.
    if (longHair) blob(frame, "HairBack", f.hair, {0, -10}, {196, 250}, 90);
    blob(frame, "Shoulders", f.shirt, {0, 128}, {250, 116}, 56);
    blob(frame, "Neck", f.skin, {0, 66}, {62, 50}, 18);
    blob(frame, "Head", f.skin, {0, -26}, {150, 184}, 72);
    switch (f.hairStyle) {
        case Hair::None:
            break;
        case Hair::Bun:
            blob(frame, "Bun", f.hair, {0, -128}, {78, 70}, 36);
            // A bun also needs the cap of hair, which is added after it and overlaps its lower
            // edge.
            [[fallthrough]];
        default:
            blob(frame, "Hair", f.hair, {0, -98}, {160, 62}, 30);
            break;
    }
    if (f.hairStyle == Hair::Fringe) blob(frame, "Fringe", f.hair, {-18, -70}, {120, 34}, 16);
    for (float x : {-32.f, 32.f}) blob(frame, "Eye", kFeature, {x, -30}, {18, 18}, 9);
    if (f.glasses)
        for (float x : {-32.f, 32.f}) {
            // The glass, 40 by 24 on a 52 by 36 lens, leaves a rim of 6 and covers the eye drawn
            // earlier, so a smaller eye is added again on top.
            blob(frame, "Lens", kFeature, {x, -30}, {52, 36}, 10);
            blob(frame, "LensGlass", f.skin.withAlpha(0.9f), {x, -30}, {40, 24}, 8);
            blob(frame, "Eye", kFeature, {x, -30}, {14, 14}, 7);
        }
    blob(frame, "Nose", f.skin * Color(0.88f, 0.86f, 0.84f, 1), {0, 0}, {20, 30}, 8);
    // The beard reaches from -6 to 78 and would hide the mouth at 40, so the mouth comes last.
    if (f.beard) blob(frame, "Beard", f.hair, {0, 36}, {140, 84}, 40);
    if (f.moustache) blob(frame, "Moustache", f.hair, {0, 22}, {70, 16}, 8);
    blob(frame, "Mouth", Color::hex(0x9E4A3C), {0, 40}, {44, 8}, 4);
}

void buildPassports(Rig& rig, Object& hud, const CarLooks& looks) {
    GameManager& gm = *rig.GM;
    // Runs parallel to the names below; both are indexed by car - 1.
    Ref<Object> GameManager::*fields[] = {&GameManager::Passport1, &GameManager::Passport2, &GameManager::PassPort3,
                                          &GameManager::Passport4};
    const char* names[] = {"Passport1", "Passport2", "PassPort3", "Passport4"};
    for (int car = 1; car <= 4; ++car) {
        Object& root = screens::area(hud, names[car - 1]);
        screens::backdrop(root, "Backdrop", 0.55f);
        Object& cover = screens::panel(root, "Cover", kCover, 34);
        cover.get<Widget>()->place({0.5f, 0.5f}, {0, -30}, {1120, 640});
        Object& inside = screens::panel(cover, "Page", kPage, 24);
        inside.get<Widget>()->stretch(18, 18, 18, 18);
        Label& title = screens::text(inside, "Title", "PASSPORT", screens::kBody, kCover, TextAlign::Left);
        title.bold = true;
        title.object().get<Widget>()->place({0, 0}, {400, 40}, {560, 56});
        screens::icon(inside, "Crest", "shield", kCover).object().get<Widget>()->place({1, 0}, {40, 36}, {64, 64});

        const size_t slot = size_t(car - 1);
        if (car == 1 || car == 3) {
            // Day 1's holder on the forged page, day 4's on the honest one; the day's start shows the right one.
            Object& forged = page(rig, inside, car == 1 ? "FakePassport1" : "FakePassport3", traveller(1, car));
            Object& honest = page(rig, inside, car == 1 ? "RealPassport1" : "RealPassport3", traveller(4, car));
            // Both start hidden because they overlap, so opening this passport shows no details
            // until one page has been activated.
            forged.setActive(false);
            honest.setActive(false);
            gm.*(car == 1 ? &GameManager::FakePassport1 : &GameManager::FakePassport3) = &forged;
            gm.*(car == 1 ? &GameManager::RealPassport1 : &GameManager::RealPassport3) = &honest;
        } else if (car == 2) {
            // Both of car 2's holders are honest: the page dresses for the day, as the car does.
            Object& early = page(rig, inside, "Day1Page", traveller(1, 2));
            Object& late = page(rig, inside, "Day4Page", traveller(4, 2));
            late.setActive(false);
            // The switch picks a page only when enabled, by comparing the material's current
            // texture with the day 4 name. That texture must therefore be set before the passport
            // opens.
            auto& dress = inside.add<LookSwitch>();
            dress.material = looks.people[slot];
            dress.second = looks.peopleDay4[slot];
            dress.day1 = &early;
            dress.day4 = &late;
        } else {
            // Car 4 has a traveller only on day 4; asking for day 1 would fall back to the first
            // entry, car 1's holder.
            page(rig, inside, "Page", traveller(4, 4));
        }
        Button& close =
            screens::button(cover, "Close", {"Close", HANDLER(gm, Close_Passports), Tone::Primary, "close"});
        close.object().get<Widget>()->place({1, 1}, {40, 34}, {260, 100});
        close.hotkeys = {"Escape", "E"};
        root.setActive(false);
        gm.*fields[slot] = &root;
    }
}

}  // namespace game::gameplay::checkpost
