/*
 * Shows either the consent screen or the loading screen, by the stored consent.
 */
#include "Shell/UI/ExtraEntryCheck.h"

#include "Settings/Keys.h"
#include "Shell/UI/WebPages.h"

void ExtraEntryCheck::start() {
    const bool consented = settings().get(keys::Policy) != 0;
    Loading->setActive(consented);
    Privacy->setActive(!consented);
}

void ExtraEntryCheck::Accept() {
    // Stored before the loading screen turns on, because LoadingBar::onEnable() reads it and
    // switches itself off unless it is 1.
    settings().set(keys::Policy, 1);
    Loading->setActive(true);
    Privacy->setActive(false);
}

void ExtraEntryCheck::Policy() { openPrivacyPolicy(app()); }
