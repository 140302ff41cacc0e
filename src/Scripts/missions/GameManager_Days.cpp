// The five story days, from the choice to the play: the player leaves free roam, the day's opening cut scene plays,
// the player is placed where the day begins, the objective screen speaks the objective, and its OK button brings the
// day's objects on.
#include <array>
#include <chrono>
#include <initializer_list>
#include <string>

#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/Material.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Label.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/Day5_Trigger.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/InspectCollider.h"
#include "Scripts/missions/MissionCycle.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

enum class Play { Checkpost, Drive, Interview };

struct DayPlan {
    eng::Seconds cut;                           // how long the opening cut scene holds before the day goes on
    eng::Ref<eng::Object> GameManager::*start;  // where the player begins the day
    Play play;
    // Checkpost days: which look the passengers and cars wear; look 1 also brings the real passports, day 4's own
    // cars and the dog.
    int look;
    eng::Ref<eng::Object> GameManager::*extra;  // the checkpost's set-up, or the first route line of a drive
};

constexpr DayPlan kDays[] = {
    {76.5s, &GameManager::LevelPos, Play::Checkpost, 0, &GameManager::Day1_init},
    {36s, &GameManager::L23Pos, Play::Drive, 0, &GameManager::Day2_Route},
    {0.1s, &GameManager::L23Pos, Play::Drive, 0, &GameManager::Day3_Route1},
    {0.1s, &GameManager::L4Pos, Play::Checkpost, 1, &GameManager::Day4_init},
    {70s, &GameManager::Level5Pos, Play::Interview, 0, nullptr},
};

constexpr auto kObjectiveButtonDelay = 3s;

// The plan of day 1..5, or none for any other number.
const DayPlan* planOf(int day) { return day >= 1 && day <= 5 ? &kDays[day - 1] : nullptr; }

size_t dayIndex(int day) { return size_t(day - 1); }

void showAll(const eng::RefList<eng::Object>& objects, bool on) {
    for (const auto& o : objects) o->setActive(on);
}
void showAll(std::initializer_list<eng::Ref<eng::Object>> objects, bool on) {
    for (const auto& o : objects) o->setActive(on);
}

// A component the player must carry: missing, it fails the hook that switches it, as a missing reference does.
template <class Script>
void switchOn(eng::Object& player) {
    eng::Ref<Script>(player.get<Script>())->setEnabled(true);
}

// The looks of the three passengers and the three cars, in the order of their materials.
using Looks = std::array<std::string, 2>;
constexpr std::array<Looks GameManager::*, 3> kCharacterLooks{
    &GameManager::Character1Texture, &GameManager::Character2Texture, &GameManager::Character3Texture};
constexpr std::array<Looks GameManager::*, 3> kCarLooks{&GameManager::Car1Texture, &GameManager::Car2Texture,
                                                        &GameManager::Car3Texture};

}  // namespace

// A number that names no day starts nothing, so the player is not taken out of free roam into nothing.
void GameManager::Day_Selector() {
    if (!planOf(settings().get(keys::CDay))) return;
    settings().set(keys::OnRoad, 1);
    showAll(MainCharacter, false);
    MI->setEnabled(false);
    DayStart();
    Police_Player->transform().setPosition(RestPlayerPos->transform().position());
    PlayerScripts_Disable();
}

void GameManager::DayStart() {
    eng::Settings& s = settings();
    if (!planOf(s.get(keys::CDay))) return;
    BGPlayer->clip = BGSound;
    BGPlayer->play();
    s.set(keys::Flipper, 1);
    PlayerCanvas->setEnabled(false);
    PlayerCanvas2->setEnabled(false);

    showAll({Car, CarBar, SpawnCarrier, RespawnBT, AimCanvasX, TaskOpener_Holder, DeadCounter, PlayerInventory,
             ExitVehicle, VSpawn, MobileScreen},
            false);
    showAll(Armorthings, false);
    const bool remotePowers = keys::isTrue(s, keys::powerByRemote);
    for (size_t i = 0; i < FightButtons.size(); ++i) {
        if (remotePowers) FightButtonsRemote[i]->setActive(false);
        FightButtons[i]->setActive(false);
    }
    showAll(Day_Particles, false);

    CurrentDay = s.get(keys::CDay);
    if (CurrentDay == 5) {
        Day5_Civils->setActive(false);
        Day5_init->setActive(false);
        DayData[4]->setActive(true);
    }
    StartCutScene();
    Game_Objective->text = Objective_text.at(dayIndex(CurrentDay));
    showAll({Day1_init, Day4_init, Objective_OKBTN, Day2_Route, Day3_Route1, Day3_Route2}, false);
    DeletePrefs();
}

void GameManager::StartCutScene() {
    const DayPlan& plan = *planOf(CurrentDay);
    Daynight_BT->setActive(false);
    BG_Sound->stop();
    PlayerCanvas->setEnabled(false);
    PlayerCanvas2->setEnabled(false);

    CutScene[dayIndex(CurrentDay)]->setActive(true);
    SkipMStart_BT->setActive(true);
    showAll({PauseBt, CashBar, PoliceDog}, false);

    after(plan.cut, &GameManager::PostStart);
    // The day's own slot, so that the next-mission button goes on from it.
    settings().set(keys::IncomingMission, *slotOf(CycleMission::Kind::Day, CurrentDay));
    if (plan.play == Play::Interview) {
        setSky(night);
        Day5_BGM();
        switchOn<Day5_suspectScript>(*MainPlayer);
    }
}

// The checkpost report starts empty with every day.
void GameManager::DeletePrefs() {
    eng::Settings& s = settings();
    for (eng::IntKey tick : {keys::Nothing, keys::PassPort, keys::Drug, keys::DP, keys::Explosive}) s.remove(tick);
}

void GameManager::Day5_BGM() {
    BG_Sound->stop();
    BG_5->play();
}

void GameManager::SkipMission_Start() { PostStart(); }

// Once per visit: the skip and the cut scene's own timed call both lead here, and the later one finds the latch set.
void GameManager::PostStart() {
    if (Missionskiptoggle) return;
    Missionskiptoggle = true;
    SkipMStart_BT->setActive(false);
    PauseBt->setActive(true);
    CashBar->setActive(true);
    arriveForDay(CurrentDay);
}

void GameManager::arriveForDay(int day) {
    const DayPlan& plan = *planOf(day);
    if (plan.play == Play::Interview) TrafficParent->setActive(false);
    if (plan.play == Play::Drive) NitroBooster->setActive(false);
    // Day 3's cut scene is switched off like the others', so that its camera never outranks the player's.
    CutScene[dayIndex(day)]->setActive(false);
    placePlayerAt(this->*plan.start);
    showAll(MainCharacter, true);
    MI->setEnabled(true);
    PlayerCanvas->setEnabled(true);
    PlayerCanvas2->setEnabled(false);
    GameUI->setActive(true);
    if (plan.play == Play::Checkpost) DogBT->setActive(false);
    ObjectivePanel();

    switch (plan.play) {
        case Play::Checkpost: {
            BG_Sound->play();
            const size_t look = size_t(plan.look);
            for (size_t i = 0; i < 3; ++i) {
                CharacterMaterial[i]->texture = (this->*kCharacterLooks[i])[look];
                CarMaterial[i]->texture = (this->*kCarLooks[i])[look];
            }
            CarStatusObject->setActive(true);
            Day1CCount->setActive(plan.look == 0);
            Day4CCount->setActive(plan.look == 1);
            if (plan.look == 1) PoliceDog->setActive(true);
            break;
        }
        case Play::Drive:
            BG_Sound->play();
            (this->*plan.extra)->setActive(true);
            break;
        case Play::Interview:
            // Day 5's own music goes on playing.
            showAll({Day5_Civils, Day5_init, Day5_Buttons}, true);
            break;
    }
}

void GameManager::ObjectivePanel() {
    Objective_Screen->setActive(true);
    ObjPlayer->clip = ObjSound.at(dayIndex(CurrentDay));
    ObjPlayer->play();
    after(kObjectiveButtonDelay, &GameManager::OBJBTN);
}

void GameManager::OBJBTN() { Objective_OKBTN->setActive(true); }

void GameManager::Objective_OK() {
    world().setTimeScale(1);
    BT_Click->play();
    Objective_Screen->setActive(false);

    const DayPlan* plan = planOf(CurrentDay);
    if (plan && plan->play != Play::Interview) DayData[dayIndex(CurrentDay)]->setActive(true);
    if (plan && plan->play == Play::Checkpost) {
        (this->*plan->extra)->setActive(true);
        const bool real = plan->look == 1;
        if (real)
            for (size_t i = 0; i < 4; ++i) SuspectCar[i] = Day4SuspectCar[i];
        showAll({FakePassport1, FakePassport3, WrongImage}, !real);
        showAll({RealPassport1, RealPassport3, RightImage}, real);
        switchOn<InspectCollider>(*MainPlayer);
    } else if (plan && plan->play == Play::Drive) {
        Day2initializer->setActive(true);
    }

    MainPlayer->setActive(true);
    VSpawn->setActive(false);
    AbortMission_BT->setActive(true);
    Daynight_BT->setActive(true);
}
