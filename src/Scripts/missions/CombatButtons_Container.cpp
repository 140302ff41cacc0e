/*
 * Publishes itself at start, then swaps buttons on request. Neither On call hides the other
 * weapon's buttons, so a change of weapon needs the old one's Off first, as Off also shows the
 * punch button.
 */
#include "Scripts/missions/CombatButtons_Container.h"

void CombatButtons_Container::start() { instance = eng::Ref<CombatButtons_Container>(this); }

void CombatButtons_Container::ShootBT_On() {
    ShootButton->setActive(true);
    ReloadButton->setActive(true);
    PunchButton->setActive(false);
}

void CombatButtons_Container::ShootBT_Off() {
    ShootButton->setActive(false);
    ReloadButton->setActive(false);
    PunchButton->setActive(true);
}

void CombatButtons_Container::MeeleBT_On() {
    MeeleButton->setActive(true);
    PunchButton->setActive(false);
}

void CombatButtons_Container::MeeleBT_Off() {
    MeeleButton->setActive(false);
    PunchButton->setActive(true);
}
