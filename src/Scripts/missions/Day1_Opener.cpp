/*
 * One template holds the whole offer flow, and each zone supplies its fields, day number and
 * closing operation. Entering raises two saved flags and shows the offer; accept then leads
 * through two timed calls, TakeMission and the zone's opener, to Day_Selector, while RejectionOK
 * charges and re-arms.
 */
#include "Scripts/missions/Day1_Opener.h"

#include <chrono>

#include "Engine/core/Settings.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

constexpr int kDeclineCost = 20;
constexpr auto kFade = 1.5s;
constexpr auto kJobScreen = 4s;

}  // namespace

// The flags stay up until a day or task ends or the decline's re-arm clears them: every other zone stays shut
// meanwhile.
template <class Zone>
void DayOfferZone<Zone>::onTriggerEnter(eng::Collider& other) {
    eng::Settings& s = settings();
    if (s.get(keys::INMISSION) != 0 || s.get(keys::Ambiguity) != 0 || !other.object().compareTag("Player")) return;
    parts().offerPanel->setActive(true);
    s.set(keys::Ambiguity, 1);
    s.set(keys::INMISSION, 1);
}

template <class Zone>
void DayOfferZone<Zone>::accept() {
    // The parts are references, so this local copy still acts on the zone's own fields.
    DayOfferParts p = parts();
    p.playerCanvas->setEnabled(false);
    world().setTimeScale(1);
    p.offerPanel->setActive(false);
    p.fader->setActive(true);
    after(kFade, &DayOfferZone::TakeMission);
    settings().set(keys::OnRoad, 1);
    p.vp->FindPacks();
}

template <class Zone>
void DayOfferZone<Zone>::TakeMission() {
    DayOfferParts p = parts();
    world().setTimeScale(1);
    p.fader->setActive(false);
    p.rcc->setActive(false);
    for (auto& v : p.vehicles) v->setActive(false);
    settings().set(keys::CDay, Zone::kDay);
    p.jobPanel->setActive(true);
    // The zone names its own operation here because the names differ: day 4 uses JobOpenR, the
    // others DayOpener.
    after(kJobScreen, Zone::opener());
}

template <class Zone>
void DayOfferZone<Zone>::openDay() {
    DayOfferParts p = parts();
    p.jobPanel->setActive(false);
    p.gm->Day_Selector();
}

template <class Zone>
void DayOfferZone<Zone>::RejectionOK() {
    DayOfferParts p = parts();
    world().setTimeScale(1);
    p.offerPanel->setActive(false);
    eng::Settings& s = settings();
    // The balance cannot go below zero: 20 coins become 0, while 19 stay 19. It is stored before
    // UpdateCash is called.
    if (int coins = s.get(keys::Coins); coins >= kDeclineCost) s.set(keys::Coins, coins - kDeclineCost);
    p.gm->UpdateCash();
    p.vp->CheckforWhichMission();
}

// The template bodies are visible only in this source file, so a new zone needs its line here as
// well as the extern one in the header.
template class DayOfferZone<Day1_Opener>;
template class DayOfferZone<Day2_Opener>;
template class DayOfferZone<Day3_Opener>;
template class DayOfferZone<Day4_Opener>;
template class DayOfferZone<Day5_Opener>;
