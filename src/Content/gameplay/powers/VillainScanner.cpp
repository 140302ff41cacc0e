// The roadside villain scanner on the officer: what it looks for (the walkers' and cyclists' layer), the eight
// attack scenes it puts in a taken civilian's place, the suspense music it plays over the game's own, and the six
// alerts that tell the player what has just happened near him and what to do about it.
#include <array>
#include <string>

#include "Content/gameplay/Rig.h"
#include "Content/gameplay/roadside/Roadside.h"
#include "Content/screens/Theme.h"
#include "Content/sounds/SceneSounds.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/AutoClose.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/AIGangsterDeath.h"
#include "Scripts/powers/MonsterRayCastChecker.h"

namespace game::gameplay {

using namespace eng;
namespace pal = screens::palette;

namespace {

struct AlertWords {
    const char* name;
    const char* icon;
    const char* headline;
    const char* advice;
};

// Monster scenes are 1, 2, 5, 7 and 8, gangster scenes 3, 4 and 6; each alert says which kind of trouble it is.
constexpr std::array<AlertWords, 6> kAlerts{{
    {"MonsterAlert1", "pest_control", "A monster is attacking people nearby!", "Find it and hit it with a power."},
    {"MonsterAlert2", "warning", "Screams up ahead: a creature is hunting walkers!",
     "Get close before it strikes again."},
    {"MonsterAlert3", "whatshot", "A monster has cornered people on the pavement!",
     "Keep your distance and use a power."},
    {"GangsterAlert1", "gpp_maybe", "A gangster is robbing people nearby!", "Get there and take him down."},
    {"GangsterAlert2", "report", "Gunman ahead: he holds a crowd at gunpoint!", "Use a power before he shoots."},
    {"GangsterAlert3", "local_police", "A street gang is terrorising the block!", "Put their boss out of action."},
}};

// Below the objective line, clear of the map on the left and of the power buttons on the right.
constexpr float kAlertTop = 250;
constexpr Vec2 kAlertSize{820, 112};
constexpr int kAlertSeconds = 6;

Object& alert(Object& hud, const AlertWords& words, bool monster) {
    const Color tint = monster ? pal::red : pal::gold;
    Object& card = screens::panel(hud, words.name, pal::ink.withAlpha(0.9f), 30);
    card.get<Widget>()->place({0.5f, 0}, {0, kAlertTop}, kAlertSize);
    card.get<Image>()->raycastTarget = false;  // it never takes a touch meant for the street
    screens::icon(card, "Icon", words.icon, tint).object().get<Widget>()->place({0, 0.5f}, {22, 0}, {72, 72});
    Label& head = screens::text(card, "Headline", words.headline, screens::kBody, tint, TextAlign::Left);
    head.bold = true;
    head.object().get<Widget>()->stretch(112, 8, 24, 50);
    screens::text(card, "Advice", words.advice, screens::kSmall, pal::white, TextAlign::Left)
        .object()
        .get<Widget>()
        ->stretch(112, 62, 24, 8);
    card.add<AutoClose>().CloseTime = kAlertSeconds;
    card.setActive(false);
    return card;
}

}  // namespace

void buildVillainScanner(Rig& rig) {
    World& w = rig.w;
    Object& officer = *rig.MainPlayer;
    auto& scanner = officer.add<MonsterRayCastChecker>();
    AudioSource& music = *rig.GM->BG_Sound;
    scanner.BGRunner = &music;
    scanner.BGM = music.clip;
    scanner.SuspenseMusic = w.system<AudioSystem>().library.get(music::Suspense);
    scanner.CivilPack = roadside::scenes();
    scanner.targetMask = w.layerMask({"Civilian"});

    Object& hud = *rig.GameUI;
    Ref<Object>* fields[] = {&scanner.MonsterAlert1,  &scanner.MonsterAlert2,  &scanner.MonsterAlert3,
                             &scanner.GangsterAlert1, &scanner.GangsterAlert2, &scanner.GangsterAlert3};
    for (size_t i = 0; i < kAlerts.size(); ++i) *fields[i] = &alert(hud, kAlerts[i], i < 3);

    rig.VP->MC = &scanner;
    // The gang boss reports his fall to the same picker as the roadside villains do.
    rig.GangstaBoss->get<StartGangDeath>()->VP = rig.VP;
}

}  // namespace game::gameplay
