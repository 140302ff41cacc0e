/*
 * Passes the Task_Load key to PlacementRule when the delayed call fires.
 */
#include "Ads/triggers/TaskLoadIntersititial.h"

#include "Ads/Managers/PlacementRule.h"
#include "Settings/Keys.h"

void TaskLoadIntersititial::showAds() { PlacementRule(settings(), keys::interPlacement_Task_Load); }
