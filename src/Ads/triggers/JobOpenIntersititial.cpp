/*
 * Passes the Jobs_Open key to PlacementRule when the delayed call fires.
 */
#include "Ads/triggers/JobOpenIntersititial.h"

#include "Ads/Managers/PlacementRule.h"
#include "Settings/Keys.h"

void JobOpenIntersititial::showAds() { PlacementRule(settings(), keys::interPlacement_Jobs_Open); }
