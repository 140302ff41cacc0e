// The ways into a mission: the five day zones, each the trigger of its map marker with its offer and job panel; the
// radio and walking offers of every cycle slot, day or side job, with their not-enough-coins panels and the days' job
// panels; the kill panel; and the phone's missions page.
#include <memory>
#include <string>

#include "Content/gameplay/Rig.h"
#include "Content/gameplay/days/flow/Flow.h"
#include "Content/gameplay/days/flow/Missions.h"
#include "Content/screens/Helpers.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/Day1_Opener.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/MissionCycle.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/MonsterKillPanelDisable.h"

namespace game::gameplay {

using namespace eng;
using screens::Handler;
using screens::Tone;
namespace pal = screens::palette;

namespace {

// An offer's card with the decline's price on it.
Object& priced(Object& parent, std::string name, const flow::MissionWords& words, Handler take, Handler decline) {
    Label* note = nullptr;
    Object& card = flow::offerCard(parent, std::move(name), std::string(words.title), std::string(words.brief),
                                   {{"Take the job", std::move(take), Tone::Good, "check"},
                                    {"Decline", std::move(decline), Tone::Secondary, "close"}},
                                   &note);
    card.add<flow::DeclineNote>().label = note;
    return card;
}

// The parts a day zone is wired with, whatever the zone calls them.
struct ZoneParts {
    Ref<Object> offer, job;
};

template <class Zone>
ZoneParts zoneParts(Rig& rig, Object& offers, Object& jobs, int day, Zone& zone, void (Zone::*accept)(),
                    const char* acceptName) {
    constexpr const char* kOfferNames[5] = {"Mission1Panel", "Day2MPanel", "Day3MPanel", "Day4MPanel", "Day5MPanel"};
    const auto& words = flow::kDayWords[size_t(day - 1)];
    Object& offer = priced(offers, kOfferNames[day - 1], words,
                           Handler{acceptName, [r = Ref<Zone>(&zone), accept] { (r.get()->*accept)(); }},
                           Handler{"RejectionOK", [r = Ref<Zone>(&zone)] { r->RejectionOK(); }});
    Object& job = flow::jobPanel(jobs, day == 2 ? "jobPAnel" : "JobPanel", day);
    (void)rig;
    return {&offer, &job};
}

// Each marker's own trigger: wide enough to drive into.
template <class Zone>
Zone& zoneOn(Object& marker) {
    marker.add<BoxCollider>(Vec3(7, 3, 7), Vec3(0, 1.5f, 0)).setTrigger(true);
    return marker.add<Zone>();
}

void buildZones(Rig& rig, Object& offers, Object& jobs) {
    VehiclePicker& vp = *rig.VP;
    auto common = [&](auto& z) {
        z.RCC = rig.CarController;
        z.Fader = vp.FadePanel;
        z.Vehicles = rig.RCC_Cars;
        z.GM = rig.GM;
        z.Vp = rig.VP;
        z.PlayerCanvas = rig.PlayerCanvas;
    };
    auto& d1 = zoneOn<Day1_Opener>(*rig.Day_Particles[0]);
    common(d1);
    ZoneParts p = zoneParts(rig, offers, jobs, 1, d1, &Day1_Opener::AcceptMission1, "AcceptMission1");
    d1.Mission1Panel = p.offer;
    d1.JobPanel = p.job;
    auto& d2 = zoneOn<Day2_Opener>(*rig.Day_Particles[1]);
    common(d2);
    p = zoneParts(rig, offers, jobs, 2, d2, &Day2_Opener::Day2AcceptMission, "Day2AcceptMission");
    d2.Day2MPanel = p.offer;
    d2.jobPAnel = p.job;
    auto& d3 = zoneOn<Day3_Opener>(*rig.Day_Particles[2]);
    common(d3);
    p = zoneParts(rig, offers, jobs, 3, d3, &Day3_Opener::Day3AcceptMission, "Day3AcceptMission");
    d3.Day3MPanel = p.offer;
    d3.JobPanel = p.job;
    auto& d4 = zoneOn<Day4_Opener>(*rig.Day_Particles[3]);
    common(d4);
    p = zoneParts(rig, offers, jobs, 4, d4, &Day4_Opener::Day4AcceptMission, "Day4AcceptMission");
    d4.Day4MPanel = p.offer;
    d4.JobPanel = p.job;
    auto& d5 = zoneOn<Day5_Opener>(*rig.Day_Particles[4]);
    common(d5);
    p = zoneParts(rig, offers, jobs, 5, d5, &Day5_Opener::Day5AcceptMission, "Day5AcceptMission");
    d5.Day5MPanel = p.offer;
    d5.JobPanel = p.job;
}

// One offer screen for each cycle slot, on the radio or on foot: a day or a side job, taken or declined alike.
RefList<Object> offerScreens(Rig& rig, Object& canvas, bool radio) {
    VehiclePicker& vp = *rig.VP;
    RefList<Object> out;
    for (int slot = 0; slot < int(MissionCycle.size()); ++slot) {
        const CycleMission m = MissionCycle[size_t(slot)];
        const std::string name = (radio ? "PunchScreen[" : "PunchScreen_Walk[") + std::to_string(slot) + "]";
        out.push_back(&priced(canvas, name, flow::wordsOf(m),
                              radio ? HANDLER(vp, TakeMission) : HANDLER(vp, TakeMission_Walking),
                              radio ? HANDLER(vp, AbortMission) : HANDLER(vp, AbortMission_Walking)));
    }
    return out;
}

// Below the villain alerts, so that a villain felled while its alert still shows leaves both readable.
constexpr float kKillPanelTop = 380;

// The kill panel's states: at rest, and "MosnKill", in which the medal (its joint "Icon") bobs up and swells in
// beats for as long as the panel shows.
ControllerPtr killPanelStates() {
    static const ControllerPtr states = [] {
        auto c = std::make_shared<AnimatorController>();
        auto rest = std::make_shared<AnimationClip>("KillPanelRest");
        rest->key(0, Pose().set("Icon", Vec3(0), Quat(1, 0, 0, 0)));
        c->addState("Idle", rest);
        auto beat = std::make_shared<AnimationClip>("KillPanelMedal");
        const float kBeat[][3] = {{0, 0, 0}, {0.18f, -16, 0.35f}, {0.42f, 0, 0.05f}, {0.62f, -7, 0.18f}, {0.9f, 0, 0}};
        for (const auto& k : kBeat) beat->key(k[0], Pose().set("Icon", Vec3(0, k[1], k[2]), Quat(1, 0, 0, 0)));
        c->addState("MosnKill", beat);
        return c;
    }();
    return states;
}

// A rect on the screen does not follow its transform, so the medal's joint, which the panel's animator moves, is
// read back into the medal's rect: x and y move it in reference pixels, z grows it (0.2 is a fifth larger). The
// panel keeps beside the camera, so that its animator runs at the full frame rate of things close by.
struct MedalFromJoint : Component {
    Ref<Widget> medal;
    Vec2 restMin{0}, restMax{0};
    void start() override {
        restMin = medal->offsetMin;
        restMax = medal->offsetMax;
    }
    void lateUpdate() override {
        if (!medal) return;
        if (const Camera* eye = world().system<GraphicsSystem>().mainCamera())
            transform().setPosition(eye->transform().position());
        const Vec3 joint = medal->transform().localPosition();
        const Vec2 centre = (restMin + restMax) * 0.5f + Vec2(joint.x, joint.y);
        const Vec2 half = (restMax - restMin) * (0.5f * (1 + joint.z));
        medal->offsetMin = centre - half;
        medal->offsetMax = centre + half;
    }
};

}  // namespace

void buildOffers(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    VehiclePicker& vp = *rig.VP;

    Object& offers = screens::canvas(w, "OfferCanvas", 15);
    Object& jobs = screens::canvas(w, "JobCanvas", 28);
    buildZones(rig, offers, jobs);

    vp.PunchScreen = offerScreens(rig, offers, true);
    vp.PunchScreen_Walk = offerScreens(rig, offers, false);
    // The job panels by the entries the radio, the walk and the phone use; the rest stay empty.
    for (int i = 0; i < 11; ++i) {
        int day = 0;
        if (const auto m = missionAtSlot(i); m && m->kind == CycleMission::Kind::Day) day = m->number;
        constexpr int kPhoneDays[11] = {0, 1, 2, 5, 0, 0, 4, 3, 0, 0, 0};
        if (kPhoneDays[i]) day = kPhoneDays[i];
        if (day)
            vp.JobPanel.push_back(&flow::jobPanel(jobs, "JobPanel[" + std::to_string(i) + "]", day));
        else
            vp.JobPanel.push_back(&screens::area(jobs, "JobPanel[" + std::to_string(i) + "]"));
        vp.JobPanel[size_t(i)]->setActive(false);
    }

    Object& carAbort = flow::offerCard(
        offers, "NE_CarAbort", "Not enough coins",
        "Declining costs 20 coins, and you have fewer. Watch a short video to decline for free.",
        {{"Watch and decline", std::vector<Handler>{HANDLER(vp, WatchVideo_Abort)}, Tone::Gold, "smart_display"}});
    Object& walkAbort =
        flow::offerCard(offers, "NE_WalkingAbort", "Not enough coins",
                        "Declining costs 20 coins, and you have fewer. Watch a short video to decline for free.",
                        {{"Watch and decline", std::vector<Handler>{HANDLER(vp, WatchVideo_AbortWalking)}, Tone::Gold,
                          "smart_display"}});
    for (Object* card : {&carAbort, &walkAbort}) {
        Button& b = *card->find("Panel/Watch and decline")->get<Button>();
        const Handler away = screens::showing("Close", *card, false);
        b.onClick.add(away.name, away.call);
    }
    vp.NE_CarAbort = &carAbort;
    vp.NE_WalkingAbort = &walkAbort;

    // The kill panel: the medal bobs and swells while the coins ring, and the panel goes by itself.
    Object& kill = screens::panel(offers, "MonsterKillPanel", pal::ink.withAlpha(0.9f), 36);
    kill.get<Widget>()->place({0.5f, 0}, {0, kKillPanelTop}, {720, 110});
    kill.get<Image>()->raycastTarget = false;
    Image& medal = screens::icon(kill, "Icon", "military_tech", pal::gold);
    medal.object().get<Widget>()->place({0, 0.5f}, {24, 0}, {70, 70});
    screens::text(kill, "Text", "Villain down! +50 coins", screens::kBody, pal::gold)
        .object()
        .get<Widget>()
        ->stretch(110, 10, 24, 10);
    kill.add<Animator>(killPanelStates());
    kill.add<MedalFromJoint>().medal = medal.object().get<Widget>();
    auto& shown = kill.add<MonsterKillPanelDisable>();
    auto& jingle = kill.add<AudioSource>();
    jingle.volume = 0.8f;
    shown.Player = &jingle;
    shown.Collection = w.system<AudioSystem>().library.get("CoinsCollected");
    shown.Soundmanager = gm.SoundManagerSource;
    kill.setActive(false);
    vp.MonsterKillPanel = &kill;

    // The day markers go while a radio offer is on screen, so no zone offers a second mission over it.
    vp.AllMissions.push_back(rig.Day_Particles[0]->parent());
    vp.Cash = gm.Cash;
    flow::buildPhoneMissions(rig);
}

}  // namespace game::gameplay
