// The eight scenes in the order the scanner spawns them, each with its own villain (model number = scene number)
// and its own stand-in: the monster scenes at 1, 2, 5, 7 and 8, the gangster scenes at 3, 4 and 6.
#include "Content/gameplay/roadside/Roadside.h"

#include "Content/gameplay/roadside/RoadsideParts.h"

namespace game::gameplay::roadside {

namespace {

const SceneSpec kScenes[kVillainModels] = {
    {Story::AxeMonster, Dummy::Villian},                   // the axe monster
    {Story::SwordMonster, Dummy::SwordMonster},            // the sword monster
    {Story::Gangster, Dummy::GangsterBoss},                // the gunman in the hood
    {Story::Gangster, Dummy::GangsterNew},                 // the gunman in the bandana
    {Story::AxeMonster, Dummy::MagicMonster},              // the blue magician
    {Story::Gangster, Dummy::MainGangster},                // the gunman in the beanie
    {Story::SwordMonster, Dummy::SwordShield, true},       // the monster with sword and shield, who leaves in time
    {Story::AxeMonster, Dummy::FireMonster, false, true},  // the red magician, blasting the road
};

}  // namespace

std::vector<MonsterRayCastChecker::Template> scenes() {
    std::vector<MonsterRayCastChecker::Template> out;
    for (int n = 1; n <= kVillainModels; ++n)
        out.push_back([n](eng::World& w) -> eng::Object& { return buildScene(w, n, kScenes[n - 1]); });
    return out;
}

}  // namespace game::gameplay::roadside
