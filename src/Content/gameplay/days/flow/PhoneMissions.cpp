// The phone's second page: the eleven missions by the phone's own numbers. A day starts after its job panel, with the
// phone put away and the vehicles gone; a side job starts at once, and puts the vehicles away itself.
#include <array>
#include <memory>
#include <string>

#include "Content/gameplay/HudParts.h"
#include "Content/gameplay/days/flow/Flow.h"
#include "Content/gameplay/days/flow/Missions.h"
#include "Content/screens/Helpers.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/VehiclePicker.h"

namespace game::gameplay::flow {

using namespace eng;
using screens::Tone;
namespace pal = screens::palette;

namespace {

using Kind = CycleMission::Kind;

constexpr Color kSideJob = Color::hex(0xC8621E);  // the side jobs' orange, as on their beacons in the city

// By button number, as the phone numbers them.
constexpr std::array<CycleMission, 11> kPhoneMissions{{
    {Kind::Task, 1},
    {Kind::Day, 1},
    {Kind::Task, 2},
    {Kind::Day, 5},
    {Kind::Day, 2},
    {Kind::Task, 4},
    {Kind::Day, 4},
    {Kind::Task, 3},
    {Kind::Day, 3},
    {Kind::Task, 5},
    {Kind::Task, 6},
}};

// The days first, in day order, then the side jobs: where each button sits on the page.
constexpr std::array<int, 11> kPlaceOf{5, 0, 6, 4, 1, 8, 3, 7, 2, 9, 10};

}  // namespace

void buildPhoneMissions(Rig& rig) {
    VehiclePicker& vp = *rig.VP;
    Object& phone = *vp.MobileScreen->find("Phone");
    auto pageRef = std::make_shared<Ref<Object>>();
    // The tabs: the missions page covers the first, and carries the way back.
    Button& open =
        screens::button(phone, "MissionsTab",
                        {"Missions", screens::Handler{"OpenMissions", [pageRef] { (*pageRef)->setActive(true); }},
                         Tone::Primary, "assignment"});
    open.object().get<Widget>()->place({0, 0}, {24, 24}, {250, 90});

    Object& page = screens::panel(phone, "MissionsPage", pal::ink, 48);
    page.get<Widget>()->stretch();
    *pageRef = &page;
    Button& back =
        screens::button(page, "VehiclesTab",
                        {"Vehicles", screens::showing("OpenVehicles", page, false), Tone::Secondary, "directions_car"});
    back.object().get<Widget>()->place({0, 0}, {24, 24}, {250, 90});

    Label& title = screens::text(page, "Title", "Pick a mission", screens::kTitle * 0.8f);
    title.bold = true;
    title.object().get<Widget>()->band(0, 28, 80);
    title.object().get<Widget>()->offsetMin.x = 290;
    title.object().get<Widget>()->offsetMax.x = -140;
    // The phone's own close button lies under the page, so the page has its twin.
    Button& close = roundButton(page, "MobileClose", "close", {1, 0}, {24, 24}, 90, {HANDLER(vp, MobileClose)});
    close.hotkeys = {"Escape", "Tab"};
    Object& grid = screens::area(page, "Missions");
    grid.get<Widget>()->stretch(40, 130, 40, 40);
    const Vec2 card{195, 186};
    const float gap = 16;
    for (int n = 0; n < int(kPhoneMissions.size()); ++n) {
        const CycleMission m = kPhoneMissions[size_t(n)];
        const bool day = m.kind == Kind::Day;
        const int at = kPlaceOf[size_t(n)];
        Object& o = screens::panel(grid, "Mission" + std::to_string(n), day ? pal::blue : kSideJob, 24);
        o.get<Widget>()->place({0, 0}, {(card.x + gap) * float(at % 4), (card.y + gap) * float(at / 4)}, card);
        Label& head = screens::text(o, "Head", day ? "Day " + std::to_string(m.number) : "Side job", screens::kBody);
        head.bold = true;
        head.object().get<Widget>()->band(0, 14, 52);
        const std::string_view full = wordsOf(m).title;
        const std::string rest(full.substr(full.find(": ") + 2));
        screens::text(o, "Caption", rest, screens::kSmall, pal::white).object().get<Widget>()->stretch(10, 70, 10, 12);
        auto& b = o.add<Button>();
        // The phone goes first: its close shows the phone button, which the side job's start then puts away.
        if (!day) {
            b.onClick.add("MobileClose", [r = rig.VP] { r->MobileClose(); });
            b.onClick.add("SelectMission_Mobile(" + std::to_string(n) + ")",
                          [r = rig.VP, n] { r->SelectMission_Mobile(n); });
            continue;
        }
        b.onClick.add("SelectMission_Mobile(" + std::to_string(n) + ")",
                      [r = rig.VP, n] { r->SelectMission_Mobile(n); });
        b.onClick.add("HideVehicles", [r = rig.VP] {
            for (auto& car : r->RCC_Cars) car->setActive(false);
        });
        b.onClick.add("MobileClose", [r = rig.VP] { r->MobileClose(); });
    }
    page.setActive(false);
}

}  // namespace game::gameplay::flow
